#pragma once
// The input line of the calculation dialogs, for numbers and for results alike: at most
// 15 characters in a narrower window that scrolls, no shadow. Keys it has no use for
// always go on to the dialog, even when the line is full, so F1, Alt+letter hot keys,
// Esc and Enter (the default button) work from every input line.
//
// When the line gets the focus by keyboard, or is loaded while it has the focus, its
// whole text is selected: typing replaces it, Backspace or Del clears it, a cursor key
// or a mouse click ends the selection.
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

    bool HasSelectedAll() const { return selectedAll_; }

    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onFocusIn(finalcut::FFocusEvent* event) override;
    void onFocusOut(finalcut::FFocusEvent* event) override;
    void resetColors() override;

  private:
    void SelectAll();
    void Deselect();

    bool selectedAll_ = false;
};

}  // namespace sora::ui
