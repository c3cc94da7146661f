#include "ui/help_context.h"

#include <final/final.h>

namespace sora::ui {
namespace {

std::uint16_t OwnHelpContext(const finalcut::FWidget* w) {
    if (const auto* carrier = dynamic_cast<const HelpContextCarrier*>(w)) {
        return carrier->helpContext();
    }
    // The item that opens a menu is made by the toolkit; it takes the menu's context.
    if (const auto* item = dynamic_cast<const finalcut::FMenuItem*>(w)) {
        if (item->hasMenu()) return OwnHelpContext(item->getMenu());
    }
    return 0;
}

}  // namespace

std::uint16_t HelpContextOf(const finalcut::FWidget* w) {
    for (; w != nullptr; w = w->getParentWidget()) {
        if (const std::uint16_t ctx = OwnHelpContext(w); ctx != 0) return ctx;
    }
    return 0;
}

std::uint16_t CurrentHelpContext() {
    const finalcut::FWidget* focus = finalcut::FWidget::getFocusWidget();
    // When a menu closes and no window had the focus before, the toolkit leaves the focus
    // on an item of the hidden menu; focus in a hidden window stands for nothing.
    if (focus != nullptr) {
        const auto* window =
            finalcut::FWindow::getWindowWidget(const_cast<finalcut::FWidget*>(focus));
        if (window != nullptr && !window->isShown()) return 0;
    }
    return HelpContextOf(focus);
}

}  // namespace sora::ui
