#pragma once
// The calculation dialogs, one table row per kind: what opens it, its frame, its
// controls, what "~R~echnen" calculates and writes, what "Re~s~et" restores, and what
// happens after it closes. A new kind is a new row and its own files; nothing else.
#include <cstdint>
#include <string>

#include "app/calc_data.h"
#include "platform/clock.h"
#include "platform/user_messages.h"
#include "ui/model/commands.h"
#include "ui/model/dialog_frame.h"

namespace sora {

namespace ui {
class FormDialog;
}

enum class DialogKind : std::uint8_t {
    DinDistance = 1,       // Sicherheitsabstand nach DIN VDE 0848
    DinDistanceEg = 2,     // Sicherheitsabstand Eg frei wählbar
    DinFieldStrength = 3,  // Ersatzfeldstärke Eg
    DinMaxPower = 4,       // Max. Senderleistung / DIN VDE 0848
    DinMaxPowerEg = 5,     // Max. Senderleist. / Eg frei wählbar
    VfgDistance = 6,       // Sicherheitsabstand nach Vfg. 306/97
    HsmLimits = 7,         // Neue HSM-Grenzwerte
    PsLimits = 8,          // Neue PS-Grenzwerte
    VfgMaxPower = 9,       // Maximale Sendeleistung nach Vfg. 306/97
};

struct DialogKindRow {
    DialogKind kind;
    Command opener;  // the menu command that opens the dialog
    ui::DialogFrame (*frame)();
    // Inserts the controls, bound to the kind's record, and loads them from it.
    void (*build)(ui::FormDialog& dialog, CalcData& data);
    // "~R~echnen" (or "Ä~n~dern") between storing the controls into the record and loading
    // them back from it. False when the calculation was refused (a field that is not a
    // number, a missing or impossible input, a value beyond the number range): the record's
    // inputs then have no result, and a report of them would be wrong.
    bool (*calculate)(CalcData& data, UserMessages& messages);
    // The files a calculation that was not refused rewrites after the controls are loaded;
    // null for none. A failed write shows the German error box.
    void (*report)(CalcData& data, const std::string& title, UserMessages& messages,
                   const Clock& clock);
    // "Re~s~et": example values in, results out; null when the dialog has no such button.
    void (*reset)(CalcData& data);
    // Runs whenever the dialog has been closed; null for nothing.
    void (*afterClose)(UserMessages& messages);
};

// The row of a kind; null for a kind without one.
const DialogKindRow* FindDialogKind(DialogKind kind);
// The row of the kind a menu command opens; null when the command opens none.
const DialogKindRow* DialogKindOpenedBy(Command command);

}  // namespace sora
