#pragma once
// The two limit dialogs, "Neue HSM-Grenzwerte" (DialogKind 7) and "Neue PS-Grenzwerte"
// (DialogKind 8): twelve input lines, one per band with its label, bound to the kind's
// record, then "Ä~n~dern" and "~E~nde" (the default button).
#include "ui/form_dialog.h"
#include "ui/model/dialog_frame.h"
#include "vfg30697/limit_records.h"
#include "vfg30697/limit_tables.h"

namespace sora {

ui::DialogFrame LimitDialogFrame(int kind);

// Inserts the controls in layout order (label and input of each band in turn, then the
// buttons) and loads them from the record.
void BuildLimitDialog(ui::FormDialog& dialog, HsmLimitRecord& record, const BandLimits& limits);
void BuildLimitDialog(ui::FormDialog& dialog, PsLimitRecord& record, const BandLimits& limits);

}  // namespace sora
