/*
 * Moves the focus as Tab does, sending FocusOut to the old widget and FocusIn to the new one.
 */
#include "ui/focus_change.h"

namespace sora::ui {

void MoveFocusTo(finalcut::FWidget* target) {
    // A null, already focused or disabled target changes nothing and sends no events.
    if (target == nullptr || target->hasFocus() || !target->isEnabled()) return;
    auto* previous = finalcut::FWidget::getFocusWidget();
    if (previous != nullptr) {
        finalcut::FFocusEvent focusOut{finalcut::Event::FocusOut};
        finalcut::FApplication::sendEvent(previous, &focusOut);
    }
    target->setFocus();
    finalcut::FFocusEvent focusIn{finalcut::Event::FocusIn};
    finalcut::FApplication::sendEvent(target, &focusIn);
    if (previous != nullptr) previous->redraw();
    target->redraw();
}

}  // namespace sora::ui
