#pragma once
// The clock in the last 9 columns of the top row: " HH:MM:SS". It lives inside the menu
// bar, which would otherwise cover it.
#include <final/final.h>

#include <ctime>
#include <string>

namespace sora::ui {

class ClockView final : public finalcut::FLabel {
  public:
    static constexpr int kWidth = 9;

    explicit ClockView(finalcut::FWidget* menuBar);

    // Redraws when the shown time or the terminal's width has changed.
    void Update();

  private:
    void adjustSize() override;
    void resetColors() override;

    std::string shown_;
};

}  // namespace sora::ui
