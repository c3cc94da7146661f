#include "ui/key_dispatch.h"

#include <final/final.h>

#include <vector>

namespace sora::ui {
namespace {

using finalcut::FKey;
using finalcut::FWidget;

FWidget* KeyboardWidget() {
    if (FWidget* moving = FWidget::getMoveSizeWidget()) return moving;
    if (FWidget* focus = FWidget::getFocusWidget()) return focus;
    FWidget* main = FWidget::getMainWidget();
    if (main != nullptr && main->numOfChildren() >= 1) main->focusFirstChild();
    return main;
}

bool RunAccelerator(const FWidget& owner, FKey key) {
    // A copy: an accelerator's action may change the list (a status line swapped, say).
    const FWidget::FAcceleratorList accelerators = owner.getAcceleratorList();
    for (const auto& accelerator : accelerators) {
        if (accelerator.key != key || accelerator.object == nullptr) continue;
        finalcut::FAccelEvent event(finalcut::Event::Accelerator, FWidget::getFocusWidget());
        finalcut::FApplication::sendEvent(accelerator.object, &event);
        return event.isAccepted();
    }
    return false;
}

bool holding = false;
std::vector<FKey> heldKeys;

void Deliver(FKey key) {
    FWidget* widget = KeyboardWidget();
    finalcut::FApplication::setKeyboardWidget(widget);
    if (widget == nullptr) return;
    if (key == FKey::Ctrl_l) {
        // Ctrl+L draws the whole screen anew, as everywhere in the toolkit.
        widget->getRootWidget()->redraw();
        return;
    }

    finalcut::FKeyEvent down(finalcut::Event::KeyDown, key);
    finalcut::FApplication::sendEvent(widget, &down);
    finalcut::FKeyEvent press(finalcut::Event::KeyPress, key);
    finalcut::FApplication::sendEvent(widget, &press);
    if (down.isAccepted() || press.isAccepted()) return;

    // An open menu has had the key already.
    if (FWidget::getOpenMenu() != nullptr) return;
    if (const FWidget* window = FWidget::getActiveWindow();
        window != nullptr && RunAccelerator(*window, key)) {
        return;
    }
    RunAccelerator(*widget->getRootWidget(), key);
}

void DispatchKey() {
    const FKey key = finalcut::FKeyboard::getInstance().getKey();
    if (holding) {
        heldKeys.push_back(key);
        return;
    }
    Deliver(key);
}

}  // namespace

void HoldKeys() { holding = true; }

void DeliverHeldKeys() {
    holding = false;
    std::vector<FKey> keys;
    keys.swap(heldKeys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A key may end another modal view; the rest wait for that one's loop in turn.
        if (holding) {
            heldKeys.insert(heldKeys.end(), keys.begin() + long(i), keys.end());
            return;
        }
        Deliver(keys[i]);
    }
}

void InstallKeyDispatch() {
    finalcut::FKeyboard::getInstance().setPressCommand(finalcut::FKeyboardCommand(DispatchKey));
}

}  // namespace sora::ui
