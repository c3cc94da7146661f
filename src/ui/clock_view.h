#pragma once
// The clock in the last 9 columns of the top row: " HH:MM:SS", taken from the platform
// clock. The toolkit draws the menu bar above every window and sends its whole row to the
// terminal whenever a cell in it changes; so the clock is a small window of its own under
// a transparent gap in the bar, and a new second sends only the digits that changed.
#include <final/final.h>

#include <string>

#include "platform/clock.h"
#include "ui/guarded.h"

namespace sora::ui {

class ClockView final : public Guarded<finalcut::FWindow> {
  public:
    static constexpr int kWidth = 9;

    // The clock must outlive the view. The view belongs to the menu bar's owner, the gap
    // to the menu bar.
    ClockView(finalcut::FWidget* menuBar, const Clock& clock);

    // Redraws when the shown time or the terminal's width has changed.
    void Update();

  private:
    void draw() override;
    void PlaceAtTheRight();

    const Clock& clock_;
    finalcut::FWidget* gap_;
    std::string shown_;
};

}  // namespace sora::ui
