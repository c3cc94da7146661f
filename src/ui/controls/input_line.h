#pragma once
// The input line of the dialogs, for numbers, results and file names alike: at most a
// given number of characters (15 in the calculation dialogs) in a narrower window that
// scrolls, no shadow. Keys it has no use for
// always go on to the dialog, even when the line is full, so F1, Alt+letter hot keys,
// Esc and Enter (the default button) work from every input line.
//
// When the line gets the focus by keyboard, or is loaded while it has the focus, its
// whole text is selected: typing replaces it, Backspace or Del clears it, a cursor key
// or a mouse click ends the selection.
//
// A text wider than the line never shows without a mark: "◄" or "►" stands where text
// is hidden (ui/model/field_view.h). Without the focus the line shows its start.
#include <final/final.h>

#include <functional>
#include <string>

#include "ui/controls/data_binding.h"
#include "ui/guarded.h"
#include "ui/help_context.h"

namespace sora::ui {

class InputLine final : public Guarded<finalcut::FLineEdit>,
                        public HelpContextCarrier,
                        public TextBindable {
  public:
    InputLine(finalcut::FWidget* parent, std::size_t maxLength);

    std::string BoundText() const override;
    void SetBoundText(const std::string& utf8) override;

    bool HasSelectedAll() const { return selectedAll_; }

    // Keys the line has no use for go to handler first; true takes the key (the file
    // dialog opens its history with Down, which would otherwise move the focus on).
    void OnUnusedKey(std::function<bool(finalcut::FKey)> handler) {
        unusedKey_ = std::move(handler);
    }

    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onFocusIn(finalcut::FFocusEvent* event) override;
    void onFocusOut(finalcut::FFocusEvent* event) override;
    void resetColors() override;

  private:
    class DrawnOurWay;

    void draw() override;
    void SelectAll();
    void Deselect();

    std::size_t maxLength_;
    std::function<bool(finalcut::FKey)> unusedKey_;
    bool selectedAll_ = false;
    std::size_t firstShown_ = 0;  // the first character shown while focused
};

}  // namespace sora::ui
