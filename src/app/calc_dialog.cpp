#include "app/calc_dialog.h"

#include "app/calc_app.h"
#include "app/commands.h"
#include "app/dialog_steps.h"
#include "app/help_contexts.h"
#include "din0848/ui/din_dialogs.h"
#include "platform/clock.h"
#include "vfg30697/ui/vfg_dialogs.h"

namespace sora {
namespace {

// The status line changes first, so the dialog opens with its own.
CalcApp& WithDialogStatusLine(CalcApp& app) {
    app.DialogStatusActive = true;
    app.ShowDialogStatusLine();
    return app;
}

}  // namespace

CalcDialog::CalcDialog(CalcApp& app, const ui::DialogFrame& frame, std::uint8_t kind)
    : ui::FormDialog(WithDialogStatusLine(app).Desktop(), frame),
      Kind(kind),
      TitleText(frame.title),
      app_(app) {
    setHelpContext(hcCalcDialog);
}

void CalcDialog::HandleCommand(std::uint16_t command) {
    switch (command) {
        case cmCalculate: Calculate(); break;
        case cmReset: Reset(); break;
        case cmPrint: Print(); break;
        // F1 opens help for the focused control, as everywhere.
        case cmHelp: app_.HandleCommand(cmHelp); break;
        case cmCancel: ui::FormDialog::HandleCommand(command); break;
        // Every other command ends here, so none reaches the application.
        default: break;
    }
}

void CalcDialog::Calculate() {
    CalculateByKind(Kind, app_.Data(), {[this] { GetData(); }, [this] { SetData(); }},
                    app_.Messages(), TheSystemClock());
}

void CalcDialog::Reset() {
    ResetByKind(Kind, app_.Data(), {[this] { GetData(); }, [this] { SetData(); }},
                app_.Messages());
}

void CalcDialog::Print() {
    // Joins with printing: PrintTextFile("ergebnis.txt"), whatever the kind.
}

std::unique_ptr<CalcDialog> CreateDinDialog(CalcApp& app, int kind) {
    const auto frame = DinDialogFrame(kind);
    if (!frame) return nullptr;
    auto dialog = std::make_unique<CalcDialog>(app, *frame, static_cast<std::uint8_t>(kind));
    BuildDinDialog(*dialog, kind, app.Data().din);
    return dialog;
}

std::unique_ptr<CalcDialog> CreateVfgDialog(CalcApp& app, int kind) {
    const auto frame = VfgDialogFrame(kind);
    if (!frame) return nullptr;
    auto dialog = std::make_unique<CalcDialog>(app, *frame, static_cast<std::uint8_t>(kind));
    if (kind == kVfgDistanceKind) {
        BuildVfgDialog(*dialog, app.Data().vfg.distance);
    } else {
        BuildVfgDialog(*dialog, app.Data().vfg.maxPower);
    }
    return dialog;
}

}  // namespace sora
