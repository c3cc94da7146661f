#include "ui/event_loop.h"

#include "ui/classic_theme.h"
#include "ui/guarded.h"
#include "ui/key_dispatch.h"
#include "ui/text.h"

namespace sora::ui {

void EventLoop::processExternalUserEvent() {
    finalcut::FApplication::processExternalUserEvent();
    if (HasHeldKeys()) RunGuarded([] { DeliverHeldKeys(); });
    AdjustInputWait();
}

void EventLoop::draw() { PaintDesktop(); }

void EventLoop::PaintDesktop() {
    // The toolkit clears the desktop once, when the first widget is shown.
    initDesktop();
    const auto& colors = getColorTheme();
    setColor(colors->term_fg, colors->term_bg);
    // A terminal without UTF-8 gets the look-alike it can show.
    clearArea(getVirtualDesktop(), ToScreenChar(kDesktopPattern));
}

}  // namespace sora::ui
