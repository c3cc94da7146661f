/*
 * Covers the whole desktop with a single centred line while Cover(true) holds. The covers_ flag
 * decides whether KeepInFront moves the view back to the top of the toolkit's window list. The
 * flag is set in Cover, which sizes the view to the desktop, shows it and brings it to the front.
 */
#include "ui/too_small_view.h"

#include <algorithm>

#include "platform/utf8.h"
#include "ui/text.h"

namespace sora::ui {
namespace {

constexpr const char* kTooSmall = "Fenster zu klein";

}  // namespace

TooSmallView::TooSmallView(finalcut::FWidget* parent) : Guarded<finalcut::FWindow>(parent) {
    ignorePadding();
    setAlwaysOnTop();
    unsetFocusable();
    hide();
}

void TooSmallView::Cover(bool on) {
    // The flag is set before the early return, so Covers() is false once hidden.
    covers_ = on;
    if (!on) {
        hide();
        return;
    }
    // The view is at least 1 x 1 even when the desktop reports no size.
    setGeometry(finalcut::FPoint{1, 1},
                finalcut::FSize{std::max<std::size_t>(getDesktopWidth(), 1),
                                std::max<std::size_t>(getDesktopHeight(), 1)},
                false);
    show();
    KeepInFront();
    redraw();
}

void TooSmallView::KeepInFront() {
    if (!covers_) return;
    auto* windows = getWindowList();
    // The last window in the list is the topmost, so nothing needs moving.
    if (windows == nullptr || windows->empty() || windows->back() == this) return;
    // The toolkit raises no window above a modal one; this view must be above all, so it
    // takes the top place itself and the layers are counted again.
    windows->erase(std::remove(windows->begin(), windows->end(), this), windows->end());
    windows->push_back(this);
    determineWindowLayers();
    redraw();
}

void TooSmallView::draw() {
    const auto& colors = getColorTheme();
    setColor(colors->term_fg, colors->term_bg);
    clearArea();
    const int width = static_cast<int>(getWidth());
    // The text is cut to the view's width, so it never wraps.
    const std::string line = Utf8Left(kTooSmall, static_cast<std::size_t>(width));
    // A width of 30 gives x = 1 + (30 - 16) / 2 = 8; a width of 10 cuts the text to 10 characters
    // and gives x = 1.
    const int x = 1 + std::max(0, (width - static_cast<int>(Utf8Length(line))) / 2);
    // A height of 5 gives row 3; a height of 4 gives row 2.
    const int y = 1 + (static_cast<int>(getHeight()) - 1) / 2;
    setColor(colors->dialog_fg, colors->dialog_bg);
    print() << finalcut::FPoint{x, y} << ToFString(line);
}

}  // namespace sora::ui
