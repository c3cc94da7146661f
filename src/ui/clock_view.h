#pragma once
// The clock in the last 9 columns of the top row: " HH:MM:SS". It lives inside the menu
// bar, which would otherwise cover it, and takes the time from the platform clock.
#include <final/final.h>

#include <string>

#include "platform/clock.h"
#include "ui/guarded.h"

namespace sora::ui {

class ClockView final : public Guarded<finalcut::FWidget> {
  public:
    static constexpr int kWidth = 9;

    // The clock must outlive the view.
    ClockView(finalcut::FWidget* menuBar, const Clock& clock);

    // Redraws when the shown time or the terminal's width has changed.
    void Update();

  private:
    void draw() override;
    void adjustSize() override;

    const Clock& clock_;
    std::string shown_;
};

}  // namespace sora::ui
