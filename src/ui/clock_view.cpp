#include "ui/clock_view.h"

#include <cstdio>

#include "ui/text.h"

namespace sora::ui {

ClockView::ClockView(finalcut::FWidget* menuBar, const Clock& clock)
    : Guarded<finalcut::FWidget>(menuBar), clock_(clock) {
    unsetFocusable();
    adjustSize();
    Update();
}

void ClockView::Update() {
    // The menu bar does not pass a new terminal width on to its children: move along, and
    // let the bar paint over the old place.
    if (getX() != int(getDesktopWidth()) - kWidth + 1) {
        adjustSize();
        shown_.clear();
        if (auto* bar = getParentWidget(); bar != nullptr && bar->isShown()) bar->redraw();
    }
    const DateTime now = clock_.Now();
    char text[16];
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", now.hour % 100, now.minute % 100,
                  now.second % 100);
    if (shown_ == text) return;
    shown_ = text;
    if (isShown()) redraw();
}

void ClockView::draw() {
    const auto& colors = getColorTheme();
    setColor(colors->menu_active_fg, colors->menu_active_bg);
    print() << finalcut::FPoint{1, 1} << ToFString(shown_);
}

void ClockView::adjustSize() {
    finalcut::FWidget::adjustSize();
    // The width follows the real terminal, whatever its line mode.
    const int left = static_cast<int>(getDesktopWidth()) - kWidth + 1;
    setGeometry(finalcut::FPoint{left, 1}, finalcut::FSize{std::size_t(kWidth), 1}, false);
}

}  // namespace sora::ui
