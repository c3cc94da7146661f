#pragma once
// The input line of the calculation dialogs, for numbers and for results alike: at most
// 15 characters in a narrower window that scrolls, no shadow. Keys it has no use for
// always go on to the dialog, even when the line is full, so F1, Alt+letter hot keys,
// Esc and Enter (the default button) work from every input line.
#include <final/final.h>

#include <string>

#include "ui/controls/data_binding.h"
#include "ui/help_context.h"

namespace sora::ui {

class NumberInput final : public finalcut::FLineEdit,
                          public HelpContextCarrier,
                          public TextBindable {
  public:
    explicit NumberInput(finalcut::FWidget* parent);

    std::string BoundText() const override;
    void SetBoundText(const std::string& utf8) override;

    void onKeyPress(finalcut::FKeyEvent* event) override;
};

}  // namespace sora::ui
