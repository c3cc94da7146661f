/*
 * Builds the input dialogs of the five DIN VDE 0848 kinds on a FormDialog, binding each input line
 * and radio cluster to a field of the kind's record. DinDialogFrame gives the title and size from
 * kKinds. BuildDinDialog adds the controls, then calls SetData once all of them exist. Kinds 1, 2,
 * 4 and 5 share one layout that differs only in three captions and help contexts from kKinds,
 * while kind 3 has its own taller layout with an antenna type cluster. In both layouts the
 * data-carrying controls are added in the order of the record's fields.
 */
#include "din0848/ui/din_dialogs.h"

#include <array>
#include <string>
#include <vector>

#include "din0848/din_field_labels.h"
#include "din0848/ui/din_help_contexts.h"
#include "ui/model/commands.h"

namespace sora {

namespace {

using ui::FormDialog;

// Index 0 and 1 match the GainReference encoding: 0 over the isotropic radiator, 1 over the
// dipole.
const std::vector<std::string> kGainReferenceItems = {"über Isotrop", "über Dipol  "};
// Item order follows AntennaType: 0 isotropic, 1 half-wave dipole, 2 short monopole.
const std::vector<std::string> kAntennaTypeItems = {"Kugelstrahler", "Halbwellendipol",
                                                    "Kurzer Monopol"};

const char* const kInputBoxTop = "┌───────────────────Eingabe───────────────────┐";
const char* const kResultBoxTop = "┌──────────────────Ergebnis───────────────────┐";
const char* const kBoxBottom = "└─────────────────────────────────────────────┘";
const char* const kBoxSide = "│";

constexpr int kDialogWidth = 53;

struct DinKindLayout {
    const char* title;
    int height;
    // Kinds 1, 2, 4 and 5 differ only in these three captions and their help contexts.
    const char* firstLabel;
    std::uint16_t firstHelp;
    const char* secondLabel;
    std::uint16_t secondHelp;
    const char* resultLabel;
    std::uint16_t resultHelp;
};

// Indexed by kind − 1. Kind 3 has null captions because BuildFieldStrengthLayout never reads them;
// only its title and height are used. Height is three rows more than the button row: 15 + 3 = 18
// for the shared layout, 18 + 3 = 21 for kind 3.
const std::array<DinKindLayout, 5> kKinds = {{
    {"Sicherheitsabstand nach DIN VDE 0848", 18, kFrequencyLabel, hcDinFrequency,
     kTransmitterPowerLabel, hcDinTransmitterPower, kSafetyDistanceLabel, hcDinSafetyDistance},
    {"Sicherheitsabstand Eg frei wählbar", 18, kFieldStrengthLabel, hcDinFieldStrength,
     kTransmitterPowerLabel, hcDinTransmitterPower, kSafetyDistanceLabel, hcDinSafetyDistance},
    {"Ersatzfeldstärke Eg", 21, nullptr, 0, nullptr, 0, nullptr, 0},
    {"Max. Senderleistung / DIN VDE 0848", 18, kFrequencyLabel, hcDinFrequency, kDistanceLabel,
     hcDinDistance, kMaxPowerLabel, hcDinMaxPower},
    {"Max. Senderleist. / Eg frei wählbar", 18, kFieldStrengthLabel, hcDinFieldStrength,
     kDistanceLabel, hcDinDistance, kMaxPowerLabel, hcDinMaxPower},
}};

// The record fields of kinds 1, 2, 4 and 5, in record order.
struct SharedLayoutFields {
    // Members are references into the record, so a const SharedLayoutFields still lets the
    // controls write the fields; it must not outlive the record it was made from.
    std::string& first;
    std::string& second;
    std::string& antennaGain;
    std::string& cableLoss;
    std::uint16_t& gainReference;
    std::string& radiatedPower;
    std::string& result;
};

template <typename Record>
SharedLayoutFields FieldsOf(Record& record, std::string& first, std::string& second,
                            std::string& result) {
    // first, second and result are passed in by the caller because their names differ per record;
    // the other four fields have the same names in every record.
    return {first,
            second,
            record.AntennaGain,
            record.CableLoss,
            record.GainReference,
            record.RadiatedPower,
            result};
}

// An input line on the given row with its caption in front of it.
void AddLabelledInput(FormDialog& dialog, int row, const char* label, std::uint16_t helpContext,
                      std::string& field) {
    dialog.AddStaticText({5, row, 39, row + 1}, label);
    // The caption rectangle ends at column 39, where the input starts, so all inputs line up in
    // one column.
    dialog.AddInput({39, row, 48, row + 1}, helpContext, field);
}

// A box of frame lines from row top to row bottom, its title in the top line.
void AddBox(FormDialog& dialog, const char* topLine, int top, int bottom) {
    dialog.AddFrameText({3, top, 51, top + 1}, topLine);
    // Example: top 1 and bottom 9 put the title line on row 1, side bars on rows 2 to 8 and the
    // bottom line on row 9.
    for (int y = top + 1; y < bottom; ++y) {
        dialog.AddFrameText({3, y, 4, y + 1}, kBoxSide);
        dialog.AddFrameText({49, y, 50, y + 1}, kBoxSide);
    }
    dialog.AddFrameText({3, bottom, 51, bottom + 1}, kBoxBottom);
}

void AddButtons(FormDialog& dialog, int row) {
    // Four buttons, each 11 columns wide and two rows tall, placed side by side from column 4 to
    // 48.
    dialog.AddButton({4, row, 15, row + 2}, "~R~echnen", cmCalculate, true);
    dialog.AddButton({15, row, 26, row + 2}, "Re~s~et", cmReset);
    dialog.AddButton({26, row, 37, row + 2}, "Dr~u~cken", cmPrint);
    dialog.AddButton({37, row, 48, row + 2}, "~E~nde", cmCancel);
}

void BuildSharedLayout(FormDialog& dialog, const DinKindLayout& kind,
                       const SharedLayoutFields& fields) {
    AddBox(dialog, kInputBoxTop, 1, 9);
    AddLabelledInput(dialog, 2, kind.firstLabel, kind.firstHelp, fields.first);
    AddLabelledInput(dialog, 3, kind.secondLabel, kind.secondHelp, fields.second);
    AddLabelledInput(dialog, 4, kAntennaGainLabel, hcDinAntennaGain, fields.antennaGain);
    // The two captions are static and carry no data, so they may be added here; the cable loss
    // input is still added before the radio cluster, matching the record order.
    dialog.AddStaticText({5, 5, 39, 6}, kCableLossLabel);
    dialog.AddStaticText({5, 7, 39, 8}, kGainReferenceLabel);
    dialog.AddInput({39, 5, 48, 6}, hcDinCableLoss, fields.cableLoss);
    dialog.AddRadioCluster({27, 7, 48, 9}, kGainReferenceItems, hcDinGainReference,
                           fields.gainReference);
    AddBox(dialog, kResultBoxTop, 10, 13);
    AddLabelledInput(dialog, 11, kRadiatedPowerLabel, hcDinRadiatedPower, fields.radiatedPower);
    AddLabelledInput(dialog, 12, kind.resultLabel, kind.resultHelp, fields.result);
    AddButtons(dialog, 15);
}

void BuildFieldStrengthLayout(FormDialog& dialog, DinFieldRecord& record) {
    AddBox(dialog, kInputBoxTop, 1, 13);
    AddLabelledInput(dialog, 2, kTransmitterPowerLabel, hcDinTransmitterPower,
                     record.TransmitterPower);
    AddLabelledInput(dialog, 3, kAntennaGainLabel, hcDinAntennaGain, record.AntennaGain);
    AddLabelledInput(dialog, 4, kCableLossLabel, hcDinCableLoss, record.CableLoss);
    dialog.AddStaticText({5, 5, 39, 6}, kDistanceLabel);
    dialog.AddStaticText({5, 7, 39, 8}, kGainReferenceLabel);
    // Distance is added before GainReference and AntennaType because DinFieldRecord lists its
    // fields in that order.
    dialog.AddInput({39, 5, 48, 6}, hcDinDistance, record.Distance);
    dialog.AddRadioCluster({27, 7, 48, 9}, kGainReferenceItems, hcDinGainReference,
                           record.GainReference);
    dialog.AddStaticText({5, 10, 39, 11}, kAntennaTypeLabel);
    dialog.AddRadioCluster({27, 10, 48, 13}, kAntennaTypeItems, hcDinAntennaType,
                           record.AntennaType);
    AddBox(dialog, kResultBoxTop, 14, 17);
    AddLabelledInput(dialog, 15, kRadiatedPowerLabel, hcDinRadiatedPower, record.RadiatedPower);
    AddLabelledInput(dialog, 16, kExpectedFieldLabel, hcDinFieldStrength,
                     record.ExpectedFieldStrength);
    AddButtons(dialog, 18);
}

}  // namespace

std::optional<ui::DialogFrame> DinDialogFrame(int kind) {
    // Same range check as BuildDinDialog: only kinds 1 to 5 have a frame.
    if (kind < 1 || kind > static_cast<int>(kKinds.size())) return std::nullopt;
    const DinKindLayout& layout = kKinds[static_cast<std::size_t>(kind - 1)];
    return ui::DialogFrame{layout.title, kDialogWidth, layout.height};
}

bool BuildDinDialog(ui::FormDialog& dialog, int kind, DinRecords& records) {
    // Other kinds return false before the dialog is touched.
    if (kind < 1 || kind > static_cast<int>(kKinds.size())) return false;
    const DinKindLayout& layout = kKinds[static_cast<std::size_t>(kind - 1)];
    switch (kind) {
        case 1: {
            auto& r = records.distance;
            BuildSharedLayout(dialog, layout,
                              FieldsOf(r, r.Frequency, r.TransmitterPower, r.SafetyDistance));
            break;
        }
        case 2: {
            auto& r = records.distanceEg;
            BuildSharedLayout(dialog, layout,
                              FieldsOf(r, r.FieldStrength, r.TransmitterPower, r.SafetyDistance));
            break;
        }
        case 3:
            BuildFieldStrengthLayout(dialog, records.field);
            break;
        case 4: {
            auto& r = records.maxPower;
            BuildSharedLayout(dialog, layout, FieldsOf(r, r.Frequency, r.Distance, r.MaxPower));
            break;
        }
        case 5: {
            auto& r = records.maxPowerEg;
            BuildSharedLayout(dialog, layout, FieldsOf(r, r.FieldStrength, r.Distance, r.MaxPower));
            break;
        }
    }
    // Called once, after every bound control for the chosen kind has been added.
    dialog.SetData();
    return true;
}

}  // namespace sora
