#pragma once
// The local date and time of the machine, behind an interface so that calendars and
// dated reports can be tested with a fixed moment.
namespace sora {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1 = January
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

// The local time of the operating system.
class SystemClock final : public Clock {
  public:
    DateTime Now() const override;
};

// One program-wide system clock, for views that have nothing else injected.
const Clock& TheSystemClock();

}  // namespace sora
