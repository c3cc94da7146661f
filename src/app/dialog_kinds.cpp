/*
 * Holds the table of calculation-dialog kinds: one DialogKindRow per kind, with the command that
 * opens it, its frame, how it builds its fields, calculates, writes its reports and resets, and
 * what runs after it closes. The nine rows are built once, on the first lookup, in a
 * function-local static vector. FindDialogKind and DialogKindOpenedBy scan that vector linearly
 * and return a pointer into it. A null step means the kind has none.
 */
#include "app/dialog_kinds.h"

#include <type_traits>
#include <vector>

#include "app/commands.h"
#include "app/dialog_steps.h"
#include "din0848/din_calc.h"
#include "din0848/din_examples.h"
#include "din0848/din_result_text.h"
#include "din0848/ui/din_dialogs.h"
#include "report/data_sheet.h"
#include "report/report_files.h"
#include "report/vfg_result_text.h"
#include "ui/form_dialog.h"
#include "vfg30697/ui/limit_dialogs.h"
#include "vfg30697/ui/vfg_dialogs.h"
#include "vfg30697/vfg_calc.h"
#include "vfg30697/vfg_record_ops.h"

namespace sora {
namespace {

// The five DIN VDE 0848 kinds share everything but their number.
template <int kKind>
DialogKindRow DinRow(Command opener) {
    // The kind is a template argument, so each lambda uses it without a capture.
    return {static_cast<DialogKind>(kKind),
            opener,
            [] { return *DinDialogFrame(kKind); },
            [](ui::FormDialog& dialog, CalcData& data) { BuildDinDialog(dialog, kKind, data.din); },
            [](CalcData& data, UserMessages& messages) {
                // The DIN calculation's own bool result is passed on unchanged.
                return CalculateDin(kKind, data.din, data.dinQuantities, messages);
            },
            [](CalcData& data, const std::string&, UserMessages& messages, const Clock&) {
                // The dialog title is unused here; the report is named "P_10_" plus the kind, so
                // DinRow<3> writes "P_10_3". A write failure is reported under the result file's
                // name.
                ReportWriteFailure(
                    WriteDinResultText("P_10_" + std::to_string(kKind), data.dinQuantities),
                    kResultFile, messages);
            },
            [](CalcData& data) {
                // Example values are set first and the result fields cleared after;
                // ResetAllDialogs does the reverse, clearing all kinds before filling examples.
                SetExampleValues(kKind, data.din);
                ClearResultFields(kKind, data.din);
            },
            nullptr};
}

void ResetVfg(int kind, CalcData& data) {
    SetExampleValues(kind, data.vfg);
    ClearResultFields(kind, data.vfg);
}

const DialogKindRow kVfgDistanceRow = {
    DialogKind::VfgDistance,
    cmVfgDistance,
    [] { return *VfgDialogFrame(kVfgDistanceKind); },
    [](ui::FormDialog& dialog, CalcData& data) { BuildVfgDialog(dialog, data.vfg.distance); },
    [](CalcData& data, UserMessages& messages) {
        // The calculation reads the band limits loaded at start-up.
        return CalculateVfgDistance(data.vfg, data.limits, messages);
    },
    [](CalcData& data, const std::string& title, UserMessages& messages, const Clock& clock) {
        // The distance kind writes two files, the result text and the data sheet, and each failure
        // is reported under its own file name.
        ReportWriteFailure(WriteVfgResultText(title, kVfgDistanceKind, data.vfg, clock),
                           kResultFile, messages);
        ReportWriteFailure(WriteDataSheet(data.vfg.quantities, data.vfg.distance, data.sheet),
                           kDataSheetFile, messages);
    },
    [](CalcData& data) { ResetVfg(kVfgDistanceKind, data); },
    nullptr};

const DialogKindRow kVfgMaxPowerRow = {
    DialogKind::VfgMaxPower, cmVfgMaxPower, [] { return *VfgDialogFrame(kVfgMaxPowerKind); },
    [](ui::FormDialog& dialog, CalcData& data) { BuildVfgDialog(dialog, data.vfg.maxPower); },
    [](CalcData& data, UserMessages& messages) {
        return CalculateVfgMaxPower(data.vfg, data.limits, messages);
    },
    [](CalcData& data, const std::string& title, UserMessages& messages, const Clock& clock) {
        // Only the result text is written here; the data-sheet file is handled by the afterClose
        // step below.
        ReportWriteFailure(WriteVfgResultText(title, kVfgMaxPowerKind, data.vfg, clock),
                           kResultFile, messages);
    },
    [](CalcData& data) { ResetVfg(kVfgMaxPowerKind, data); },
    // Whether or not anything was calculated: the maximum power makes no data sheet.
    [](UserMessages& messages) {
        ReportWriteFailure(WriteDataSheetNotice(), kDataSheetFile, messages);
    }};

// The limit dialogs change the limits and save them; there is nothing to reset.
template <class Record, Record CalcData::*kRecord>
DialogKindRow LimitRow(int kind, Command opener) {
    // kRecord is a pointer to member, so one template serves both limit records of CalcData. The
    // frame follows the record type: HsmLimitRecord gives the HSM frame, and any other type the PS
    // frame.
    return {static_cast<DialogKind>(kind),
            opener,
            [] {
                return LimitDialogFrame(std::is_same_v<Record, HsmLimitRecord> ? kHsmLimitKind
                                                                               : kPsLimitKind);
            },
            [](ui::FormDialog& dialog, CalcData& data) {
                // The dialog is built from the chosen record together with the current band
                // limits.
                BuildLimitDialog(dialog, data.*kRecord, data.limits);
            },
            [](CalcData& data, UserMessages& messages) {
                ApplyLimitChange(data.*kRecord, data.limits, messages);
                // The step always reports success; ApplyLimitChange sends its own messages.
                return true;
            },
            nullptr,
            nullptr,
            nullptr};
}

const std::vector<DialogKindRow>& Rows() {
    // Built on the first call and kept for the rest of the run. Should two rows share a kind or an
    // opener, the earlier one wins in both lookups.
    static const std::vector<DialogKindRow> rows = {
        DinRow<1>(cmDinDistance),
        DinRow<2>(cmDinDistanceEg),
        DinRow<3>(cmFieldStrengthEg),
        DinRow<4>(cmDinMaxPower),
        DinRow<5>(cmDinMaxPowerEg),
        kVfgDistanceRow,
        kVfgMaxPowerRow,
        LimitRow<HsmLimitRecord, &CalcData::hsmLimits>(kHsmLimitKind, cmNewHsmLimits),
        LimitRow<PsLimitRecord, &CalcData::psLimits>(kPsLimitKind, cmNewPsLimits),
    };
    return rows;
}

}  // namespace

const DialogKindRow* FindDialogKind(DialogKind kind) {
    for (const DialogKindRow& row : Rows()) {
        // The first row with this kind is returned; null means no row has it.
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

const DialogKindRow* DialogKindOpenedBy(Command command) {
    for (const DialogKindRow& row : Rows()) {
        // The first row opened by this command is returned; null means the command opens no
        // dialog.
        if (row.opener == command) return &row;
    }
    return nullptr;
}

}  // namespace sora
