#pragma once
// The calculation dialog: every dialog in which the user calculates or edits limits, of
// one DialogKind. While it is open the dialog status line is shown; it answers
// "~R~echnen", "Re~s~et" and "Dr~u~cken" by its kind's row and swallows every other
// command.
#include <memory>

#include "app/calc_app.h"
#include "app/dialog_kinds.h"
#include "ui/form_dialog.h"

namespace sora {

class CalcDialog : public ui::FormDialog {
  public:
    // Swaps in the dialog status line before the dialog is built; the line below comes back
    // when the dialog goes.
    CalcDialog(CalcApp& app, const DialogKindRow& row);

    DialogKind Kind() const { return row_.kind; }

    std::optional<bool> CommandEnabled(Command command) const override;
    void HandleCommand(Command command) override;

  private:
    void Calculate();
    void Reset();
    void Print();

    CalcApp& app_;
    const DialogKindRow& row_;
    CalcApp::DialogStatus statusLine_;
};

// The dialog of a kind, built and loaded from its record; null for a kind without a row.
std::unique_ptr<CalcDialog> CreateCalcDialog(CalcApp& app, DialogKind kind);

}  // namespace sora
