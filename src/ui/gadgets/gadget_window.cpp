/*
 * Provides the frame and the content shared by the gadget windows. GadgetWindow is a fixed-size
 * dialog that counts the open windows of its kind in a counter its subclass owns, and uses that
 * count to shift each new window; GadgetFace is the focusable content that turns key presses and
 * left clicks into HandleKey and HandleClick calls and redraws when they are handled. ShowInFront
 * makes a newly built window visible and active.
 */
#include "ui/gadgets/gadget_window.h"

#include <algorithm>

#include "ui/text.h"

namespace sora::ui {

GadgetWindow::GadgetWindow(finalcut::FWidget* parent, const std::string& title,
                           std::uint16_t helpCtx, int& openOfKind)
    : Guarded<finalcut::FDialog>{parent}, openOfKind_{openOfKind}, earlier_{openOfKind++} {
    setText(ToFString(title));
    setHelpContext(helpCtx);
    setResizeable(false);
    setMinimizable(false);
}

GadgetWindow::~GadgetWindow() { --openOfKind_; }

void GadgetWindow::PlaceOnDesktop(int x, int y, std::size_t clientWidth, std::size_t clientHeight) {
    const std::size_t width = clientWidth + getLeftPadding() + getRightPadding();
    const std::size_t height = clientHeight + getTopPadding() + getBottomPadding();
    const auto* desktop = getRootWidget();
    const int desktopWidth = int(desktop->getClientWidth());
    // The largest x and y that keep the whole window on the desktop, never below 1.
    const int lastX = std::max(1, desktopWidth - int(width) + 1);
    const int lastY = std::max(1, int(desktop->getClientHeight()) - int(height) + 1);
    // Further windows move down and towards the middle of the desktop; past its edge
    // they start again at the other side.
    const bool rightHalf = 2 * x + int(width) > desktopWidth;
    const int stepX = rightHalf ? -2 : 2;
    // Example: desktop 80 wide, window 27, x 52 on the right half: lastX is 54, the step is -2,
    // and the third window (earlier_ 2) gets 1 + (51 - 4) % 54 = 48. The second modulo keeps the
    // result positive once leftward steps pass column 1.
    const int shiftedX =
        1 + ((std::clamp(x, 1, lastX) - 1 + stepX * earlier_) % lastX + lastX) % lastX;
    const int shiftedY = 1 + (std::clamp(y, 1, lastY) - 1 + earlier_) % lastY;
    setGeometry(finalcut::FPoint{shiftedX, shiftedY}, finalcut::FSize{width, height});
}

int GadgetWindow::RightSideX(std::size_t clientWidth) {
    const std::size_t width = clientWidth + getLeftPadding() + getRightPadding();
    // Uses the full outer width, padding included, so subclasses can pass their client width.
    return int(getRootWidget()->getClientWidth()) - int(width);
}

void GadgetWindow::onShow(finalcut::FShowEvent*) {
    // Focusing the content when the window is shown lets keys reach HandleKey without a click
    // first.
    if (content_ != nullptr) content_->setFocus();
}

GadgetFace::GadgetFace(finalcut::FWidget* parent, std::size_t width, std::size_t height)
    : Guarded<finalcut::FWidget>{parent} {
    setFocusable();
    setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{width, height});
}

void GadgetFace::UsePlainColors() {
    const auto& colors = getColorTheme();
    setColor(colors->label_fg, colors->label_bg);
}

void GadgetFace::UseMarkedColors() {
    const auto& colors = getColorTheme();
    setColor(colors->current_element_focus_fg, colors->current_element_focus_bg);
}

void GadgetFace::onKeyPress(finalcut::FKeyEvent* ev) {
    if (!HandleKey(ev->key())) {
        // Ignored keys stay with the dialog or the application.
        ev->ignore();
        return;
    }
    ev->accept();
    redraw();
}

void GadgetFace::onMouseDown(finalcut::FMouseEvent* ev) {
    if (ev->getButton() != finalcut::MouseButton::Left) return;
    // A click into the content of a window behind others brings that window to the front
    // with the focus on the content, as a click on its frame does.
    if (!hasFocus()) {
        setFocus();
        // The whole screen is redrawn, since the window order may have changed.
        getRootWidget()->redraw();
    }
    if (HandleClick(ev->getX(), ev->getY())) redraw();
}

finalcut::FDialog* ShowInFront(GadgetWindow* window) {
    window->show();
    // Raising and activating puts the new window above the others and makes it the active one.
    window->raiseWindow();
    window->activateDialog();
    window->redraw();
    return window;
}

}  // namespace sora::ui
