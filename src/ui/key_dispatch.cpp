#include "ui/key_dispatch.h"

#include <final/final.h>

#include <cstdint>
#include <deque>

namespace sora::ui {
namespace {

using finalcut::FKey;
using finalcut::FWidget;

// Microseconds, as the toolkit counts them.
constexpr std::uint64_t kEscTimeout = 30'000;
constexpr std::uint64_t kIdleWait = 100'000;  // the toolkit's own
constexpr std::uint64_t kSequenceWait = 5'000;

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
std::deque<FKey> heldKeys;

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
    // Keys still held go first.
    if (holding || !heldKeys.empty()) {
        heldKeys.push_back(key);
        DeliverHeldKeys();
        return;
    }
    Deliver(key);
}

}  // namespace

void HoldKeys() { holding = true; }

void ReleaseKeys() { holding = false; }

bool HasHeldKeys() { return !holding && !heldKeys.empty(); }

void DeliverHeldKeys() {
    // A key may open a modal view, whose loop takes the keys after it, or end one, after
    // which the rest wait for its loop to return.
    while (!holding && !heldKeys.empty()) {
        const FKey key = heldKeys.front();
        heldKeys.pop_front();
        Deliver(key);
    }
}

void InstallKeyDispatch() {
    finalcut::FKeyboard::getInstance().setPressCommand(finalcut::FKeyboardCommand(DispatchKey));
    finalcut::FKeyboard::setNonBlockingInputSupport(false);
    finalcut::FKeyboard::setKeypressTimeout(kEscTimeout);
    finalcut::FKeyboard::setReadBlockingTime(kIdleWait);
}

void AdjustInputWait() {
    // The keyboard keeps what it has read of an unfinished sequence, NUL-terminated.
    const bool sequenceWaits = finalcut::FKeyboard::getInstance().getKeyBuffer()[0] != '\0';
    finalcut::FKeyboard::setReadBlockingTime(sequenceWaits ? kSequenceWait : kIdleWait);
}

}  // namespace sora::ui
