#include "ui/gadgets/gadget_window.h"

#include <algorithm>

namespace sora::ui {

GadgetWindow::GadgetWindow(finalcut::FWidget* parent, const finalcut::FString& title,
                           std::uint16_t helpCtx)
    : finalcut::FDialog{parent} {
    setText(title);
    setHelpContext(helpCtx);
    setResizeable(false);
    setMinimizable(false);
}

void GadgetWindow::PlaceOnDesktop(int x, int y, std::size_t clientWidth, std::size_t clientHeight,
                                  int earlier) {
    const std::size_t width = clientWidth + getLeftPadding() + getRightPadding();
    const std::size_t height = clientHeight + getTopPadding() + getBottomPadding();
    const auto* desktop = getRootWidget();
    const int desktopWidth = int(desktop->getClientWidth());
    const int lastX = std::max(1, desktopWidth - int(width) + 1);
    const int lastY = std::max(1, int(desktop->getClientHeight()) - int(height) + 1);
    // Further windows move down and towards the middle of the desktop; past its edge
    // they start again at the other side.
    const bool rightHalf = 2 * x + int(width) > desktopWidth;
    const int stepX = rightHalf ? -2 : 2;
    const int shiftedX =
        1 + ((std::clamp(x, 1, lastX) - 1 + stepX * earlier) % lastX + lastX) % lastX;
    const int shiftedY = 1 + (std::clamp(y, 1, lastY) - 1 + earlier) % lastY;
    setGeometry(finalcut::FPoint{shiftedX, shiftedY}, finalcut::FSize{width, height});
}

int GadgetWindow::RightSideX(std::size_t clientWidth) {
    const std::size_t width = clientWidth + getLeftPadding() + getRightPadding();
    return int(getRootWidget()->getClientWidth()) - int(width);
}

void GadgetWindow::onShow(finalcut::FShowEvent*) {
    if (content_ != nullptr) content_->setFocus();
}

void FocusOnClick(finalcut::FWidget* content) {
    if (content->hasFocus()) return;
    content->setFocus();
    content->getRootWidget()->redraw();
}

finalcut::FDialog* ShowInFront(GadgetWindow* window) {
    window->show();
    window->raiseWindow();
    window->activateDialog();
    window->redraw();
    return window;
}

}  // namespace sora::ui
