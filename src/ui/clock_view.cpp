#include "ui/clock_view.h"

namespace sora::ui {

ClockView::ClockView(finalcut::FWidget* menuBar) : finalcut::FLabel(menuBar) {
    ClockView::resetColors();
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
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, " %H:%M:%S", &local);
    if (shown_ == buffer) return;
    shown_ = buffer;
    setText(finalcut::FString(shown_));
    if (isShown()) redraw();
}

void ClockView::adjustSize() {
    finalcut::FLabel::adjustSize();
    // The width follows the real terminal, whatever its line mode.
    const int left = static_cast<int>(getDesktopWidth()) - kWidth + 1;
    setGeometry(finalcut::FPoint{left, 1}, finalcut::FSize{std::size_t(kWidth), 1}, false);
}

void ClockView::resetColors() {
    const auto& colors = getColorTheme();
    setForegroundColor(colors->menu_active_fg);
    setBackgroundColor(colors->menu_active_bg);
    finalcut::FWidget::resetColors();
}

}  // namespace sora::ui
