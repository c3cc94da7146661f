#pragma once
// The layout of the two Vfg. 306/97 dialogs: safety distance (DialogKind 6) and maximum
// transmitter power (DialogKind 9). Both share every control except the power/distance
// input and the result box.
#include <optional>

#include "ui/form_dialog.h"
#include "vfg30697/vfg_records.h"

namespace sora {

// Title and size of Vfg dialog kind 6 or 9; nothing for any other kind.
std::optional<ui::DialogFrame> VfgDialogFrame(int kind);

// Set the dialog's help context, insert the controls in layout order (which is the tab
// order), bind the data-carrying ones to the record in record order and load them.
void BuildVfgDialog(ui::FormDialog& dialog, VfgDistanceRecord& record);  // kind 6
void BuildVfgDialog(ui::FormDialog& dialog, VfgMaxPowerRecord& record);  // kind 9

}  // namespace sora
