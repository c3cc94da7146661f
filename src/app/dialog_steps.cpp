/*
 * Runs the shared Rechnen and Reset steps of a calculation dialog through its kind's row. The
 * dialog hands in its two transfer functions, and the row's function pointers do the work. Any
 * null pointer a step needs is checked before it is called.
 */
#include "app/dialog_steps.h"

#include <string>
#include <vector>

#include "app/app_texts.h"
#include "app/dialog_kinds.h"

namespace sora {
namespace {

const std::vector<std::string> kInvalidDialogLines = {"", "Ungültiger Dialog!!!", "", ""};

}  // namespace

void ReportWriteFailure(int errorNumber, const std::string& fileName, UserMessages& messages) {
    // Zero means the write succeeded; no box is shown.
    if (errorNumber == 0) return;
    messages.Show(MessageKind::Error,
                  {"", "Fehler beim Schreiben", "der Datei " + fileName + "!", ""});
}

void CalculateByKind(const DialogKindRow* row, const std::string& title, CalcData& data,
                     const DialogTransfer& transfer, UserMessages& messages, const Clock& clock) {
    if (row == nullptr || row->calculate == nullptr) {
        messages.Show(MessageKind::Information, kInvalidDialogLines);
        return;
    }
    // Controls go into the record first, because calculate reads only the record and would
    // otherwise use stale values.
    transfer.getData();
    const bool calculated = row->calculate(data, messages);
    // This also runs after a refusal, so the controls show whatever the calculation left in the
    // record, such as cleared results.
    transfer.setData();
    if (calculated && row->report != nullptr) row->report(data, title, messages, clock);
}

void ResetByKind(const DialogKindRow* row, CalcData& data, const DialogTransfer& transfer,
                 UserMessages& messages) {
    // The message comes even for a kind without a reset function.
    messages.Show(MessageKind::Information, texts::kResetAll);
    if (row == nullptr || row->reset == nullptr) return;
    row->reset(data);
    transfer.setData();
}

}  // namespace sora
