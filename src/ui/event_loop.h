#pragma once
// The toolkit's application object with the program's own step in every turn of the
// event loop (nested loops of modal views included): keys held while a modal view ended
// are delivered there, outside the toolkit's handling of input and timers, so that a key
// that opens a modal view in turn can run that view's loop safely. It also paints the
// desktop's pattern whenever the whole screen is drawn anew.
#include <final/final.h>

namespace sora::ui {

class EventLoop final : public finalcut::FApplication {
  public:
    using finalcut::FApplication::FApplication;

    // Fills the desktop under all windows with its pattern (once at start; the toolkit's
    // drawing of the whole screen does it again).
    void PaintDesktop();

  protected:
    void processExternalUserEvent() override;

  private:
    void draw() override;
};

}  // namespace sora::ui
