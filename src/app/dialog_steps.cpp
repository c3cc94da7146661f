#include "app/dialog_steps.h"

#include <string>
#include <vector>

#include "app/app_texts.h"
#include "din0848/din_calc.h"
#include "din0848/din_examples.h"
#include "din0848/din_result_text.h"
#include "report/data_sheet.h"
#include "report/vfg_result_text.h"
#include "vfg30697/vfg_calc.h"
#include "vfg30697/vfg_record_ops.h"

namespace sora {
namespace {

const std::vector<std::string> kInvalidDialogLines = {"", "Ungültiger Dialog!!!", "", ""};

bool IsDinKind(int kind) { return kind >= 1 && kind <= 5; }
bool IsVfgKind(int kind) { return kind == kVfgDistanceKind || kind == kVfgMaxPowerKind; }

// A report that cannot be written must not pass unnoticed; the program goes on.
void ReportWriteFailure(int errorNumber, const std::string& fileName, UserMessages& messages) {
    if (errorNumber == 0) return;
    messages.Show(MessageKind::Error,
                  {"", "Fehler beim Schreiben", "der Datei " + fileName + "!", ""});
}

}  // namespace

const char* VfgReportTitle(int kind) {
    return kind == kVfgDistanceKind ? "Sicherheitsabstand nach Vfg. 306/97"
                                    : "Maximale Sendeleistung nach Vfg. 306/97";
}

void CalculateByKind(int kind, CalcData& data, const DialogTransfer& transfer,
                     UserMessages& messages, const Clock& clock) {
    if (IsDinKind(kind)) {
        transfer.getData();
        CalculateDin(kind, data.din, data.dinQuantities, messages);
        transfer.setData();
        ReportWriteFailure(WriteDinResultText("P_10_" + std::to_string(kind), data.dinQuantities),
                           "ergebnis.txt", messages);
    } else if (IsVfgKind(kind)) {
        transfer.getData();
        if (kind == kVfgDistanceKind) {
            CalculateVfgDistance(data.vfg, data.limits, messages);
        } else {
            CalculateVfgMaxPower(data.vfg, data.limits, messages);
        }
        transfer.setData();
        ReportWriteFailure(WriteVfgResultText(VfgReportTitle(kind), kind, data.vfg, clock),
                           "ergebnis.txt", messages);
        if (kind == kVfgDistanceKind) {
            ReportWriteFailure(WriteDataSheet(data.vfg.quantities, data.vfg.distance, data.sheet),
                               "datblatt.txt", messages);
        }
    } else {
        messages.Show(MessageKind::Information, kInvalidDialogLines);
    }
}

void ResetByKind(int kind, CalcData& data, const DialogTransfer& transfer,
                 UserMessages& messages) {
    messages.Show(MessageKind::Information, texts::kResetAll);
    if (IsDinKind(kind)) {
        SetExampleValues(kind, data.din);
        ClearResultFields(kind, data.din);
    } else if (IsVfgKind(kind)) {
        SetExampleValues(kind, data.vfg);
        ClearResultFields(kind, data.vfg);
    } else {
        return;
    }
    transfer.setData();
}

void WriteMaxPowerNotice(UserMessages& messages) {
    ReportWriteFailure(WriteDataSheetNotice(), "datblatt.txt", messages);
}

}  // namespace sora
