#pragma once
// Help contexts of views. Every window, dialog and control we build carries one by
// deriving from HelpContextCarrier; the current help context is the focused view's,
// else the nearest owner's that carries one.
#include <cstdint>

namespace finalcut {
class FWidget;
}

namespace sora::ui {

class HelpContextCarrier {
  public:
    virtual ~HelpContextCarrier() = default;
    std::uint16_t helpContext() const { return helpContext_; }
    void setHelpContext(std::uint16_t ctx) { helpContext_ = ctx; }

  private:
    std::uint16_t helpContext_ = 0;
};

// The help context of w or of its nearest owner with a non-zero one; 0 when none.
std::uint16_t HelpContextOf(const finalcut::FWidget* w);

// The help context of the focused view (the toolkit's focus widget).
std::uint16_t CurrentHelpContext();

}  // namespace sora::ui
