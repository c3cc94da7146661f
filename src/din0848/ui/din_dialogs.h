#pragma once
// The layouts of the five DIN VDE 0848 dialogs (DialogKind 1 to 5): title and size,
// and every control with its place, text and help context, bound to the kind's record.
#include <optional>

#include "din0848/din_records.h"
#include "ui/form_dialog.h"

namespace sora {

// Title and size of DIN dialog kind 1 to 5; nothing for any other kind.
std::optional<ui::DialogFrame> DinDialogFrame(int kind);

// Sets the dialog's help context, inserts the controls of kind 1 to 5 in layout order
// (which is the tab order), binds the data-carrying ones to the kind's record in record
// order and loads them from it. Returns false, inserting nothing, for any other kind.
bool BuildDinDialog(ui::FormDialog& dialog, int kind, DinRecords& records);

}  // namespace sora
