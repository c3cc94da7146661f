#pragma once
// A Clock that always tells the same moment.
#include "platform/clock.h"

namespace sora::test {

class FixedClock final : public Clock {
  public:
    explicit FixedClock(DateTime now) : now_(now) {}
    DateTime Now() const override { return now_; }

  private:
    DateTime now_;
};

}  // namespace sora::test
