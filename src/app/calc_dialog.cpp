/*
 * Implements the calculation dialog. The constructor installs the dialog status line through a
 * member, so the line lasts exactly as long as the dialog. The three button commands go to the
 * kind-based steps, which get the dialog's GetData and SetData as callbacks. CreateCalcDialog
 * looks up the kind's row, constructs the dialog, and then lets the row build its fields from the
 * shared CalcData.
 */
#include "app/calc_dialog.h"

#include "app/dialog_steps.h"
#include "app/help_contexts.h"
#include "report/print_text_file.h"
#include "report/report_files.h"

namespace sora {

CalcDialog::CalcDialog(CalcApp& app, const DialogKindRow& row)
    : ui::FormDialog(app, row.frame()),
      app_(app),
      row_(row),
      statusLine_(app.ShowDialogStatusLine()) {
    setHelpContext(hcCalcDialog);
}

std::optional<bool> CalcDialog::CommandEnabled(Command command) const {
    // When the dialog is not running it gives no answer either way.
    if (!IsRunning()) return std::nullopt;
    switch (command) {
        case cmCalculate:
        case cmReset:
        case cmPrint:
        case cmCancel:
            return true;
        // Every other command ends here, so none reaches the application.
        default:
            return false;
    }
}

void CalcDialog::HandleCommand(Command command) {
    switch (command) {
        case cmCalculate:
            Calculate();
            break;
        case cmReset:
            Reset();
            break;
        case cmPrint:
            Print();
            break;
        default:
            ui::FormDialog::HandleCommand(command);
            break;
    }
}

void CalcDialog::Calculate() {
    // The row's title is passed along for the reports; the two lambdas hand this dialog's GetData
    // and SetData to the step.
    CalculateByKind(&row_, row_.frame().title, app_.Data(),
                    {[this] { GetData(); }, [this] { SetData(); }}, app_.Messages(), app_.Time());
}

void CalcDialog::Reset() {
    ResetByKind(&row_, app_.Data(), {[this] { GetData(); }, [this] { SetData(); }},
                app_.Messages());
}

// Prints the shared result file, which is whatever the last calculation of any kind wrote there.
void CalcDialog::Print() { PrintTextFile(kResultFile, app_.Printer(), app_.Messages()); }

std::unique_ptr<CalcDialog> CreateCalcDialog(CalcApp& app, DialogKind kind) {
    const DialogKindRow* row = FindDialogKind(kind);
    if (row == nullptr) return nullptr;
    auto dialog = std::make_unique<CalcDialog>(app, *row);
    // The fields are built only after the dialog, and with it the status line, exists.
    row->build(*dialog, app.Data());
    return dialog;
}

}  // namespace sora
