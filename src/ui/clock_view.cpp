#include "ui/clock_view.h"

#include <cstdio>

#include "ui/text.h"

namespace sora::ui {
namespace {

// Cells of the menu bar that let the window below show through.
class MenuBarGap final : public finalcut::FWidget {
  public:
    explicit MenuBarGap(finalcut::FWidget* menuBar) : FWidget(menuBar) { unsetFocusable(); }

  private:
    void draw() override {
        setTransparent();
        print() << finalcut::FPoint{1, 1} << finalcut::FString(getWidth(), L' ');
        unsetTransparent();
    }
};

}  // namespace

ClockView::ClockView(finalcut::FWidget* menuBar, const Clock& clock)
    : Guarded<finalcut::FWindow>(menuBar->getParentWidget()),
      clock_(clock),
      gap_(new MenuBarGap(menuBar)) {
    // On the top row, outside the desktop. It stays the bottom window: when a menu closes,
    // the toolkit activates the top-most window that is not the menu bar, and that must be
    // a dialog, never the clock.
    ignorePadding();
    unsetFocusable();
    lowerWindow();
    PlaceAtTheRight();
    Update();
}

void ClockView::Update() {
    // The width follows the real terminal, whatever its line mode.
    if (getX() != int(getDesktopWidth()) - kWidth + 1) {
        PlaceAtTheRight();
        shown_.clear();
        if (auto* bar = gap_->getParentWidget(); bar != nullptr && bar->isShown()) bar->redraw();
    }
    const DateTime now = clock_.Now();
    char text[16];
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", now.hour % 100, now.minute % 100,
                  now.second % 100);
    if (shown_ == text) return;
    shown_ = text;
    // The toolkit sends only the cells of a window that differ from the screen.
    if (isShown()) redraw();
}

void ClockView::draw() {
    const auto& colors = getColorTheme();
    setColor(colors->menu_active_fg, colors->menu_active_bg);
    print() << finalcut::FPoint{1, 1} << ToFString(shown_);
}

void ClockView::PlaceAtTheRight() {
    const int left = static_cast<int>(getDesktopWidth()) - kWidth + 1;
    const finalcut::FSize size{std::size_t(kWidth), 1};
    setGeometry(finalcut::FPoint{left, 1}, size, false);
    gap_->setGeometry(finalcut::FPoint{left, 1}, size, false);
}

}  // namespace sora::ui
