/*
 * Builds the two limit dialogs with one routine. Each overload passes its record's LimitText array
 * and its own help context to Build. Build lays out a label and an input per band and the two
 * buttons, then loads the inputs from the texts. LimitDialogFrame picks only the title by kind;
 * both kinds share the 40 by 18 frame.
 */
#include "vfg30697/ui/limit_dialogs.h"

#include "ui/model/commands.h"
#include "vfg30697/ui/vfg_help_contexts.h"

namespace sora {
namespace {

constexpr int kDialogWidth = 40;
constexpr int kDialogHeight = 18;

void Build(ui::FormDialog& dialog, std::array<std::string, kBandCount>& texts,
           const BandLimits& limits, HelpCtx inputHelp) {
    for (int band = 0; band < kBandCount; ++band) {
        // Band n sits on row 2 + n, so every band gets its own line from row 2 down.
        const int row = 2 + band;
        // The input lies over the last three columns of its label's bounds.
        dialog.AddStaticText({10, row, 23, row + 1}, limits.BandLabel[band]);
        dialog.AddInput({20, row, 29, row + 1}, inputHelp, texts[band]);
    }
    dialog.AddButton({9, 15, 20, 17}, "Ä~n~dern", cmCalculate);
    dialog.AddButton({20, 15, 31, 17}, "~E~nde", cmCancel, true);
    // SetData runs after every input exists, so each one is filled from its band's text.
    dialog.SetData();
}

}  // namespace

// Any kind other than kHsmLimitKind gets the PS title.
ui::DialogFrame LimitDialogFrame(int kind) {
    return {kind == kHsmLimitKind ? "Neue HSM-Grenzwerte" : "Neue PS-Grenzwerte", kDialogWidth,
            kDialogHeight};
}

void BuildLimitDialog(ui::FormDialog& dialog, HsmLimitRecord& record, const BandLimits& limits) {
    Build(dialog, record.LimitText, limits, hcHsmLimitInput);
}

void BuildLimitDialog(ui::FormDialog& dialog, PsLimitRecord& record, const BandLimits& limits) {
    Build(dialog, record.LimitText, limits, hcPsLimitInput);
}

}  // namespace sora
