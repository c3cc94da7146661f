#include "ui/help_context.h"

#include <final/final.h>

namespace sora::ui {

std::uint16_t HelpContextOf(const finalcut::FWidget* w) {
    for (; w != nullptr; w = w->getParentWidget()) {
        if (const auto* carrier = dynamic_cast<const HelpContextCarrier*>(w)) {
            if (carrier->helpContext() != 0) return carrier->helpContext();
        }
    }
    return 0;
}

std::uint16_t CurrentHelpContext() { return HelpContextOf(finalcut::FWidget::getFocusWidget()); }

}  // namespace sora::ui
