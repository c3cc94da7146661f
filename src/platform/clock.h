#pragma once
// The date and time of the machine, behind an interface so that tests can fix them.

namespace sora {

struct DateTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

// Local time of the machine.
const Clock& SystemClock();

}  // namespace sora
