/*
 * Lays out the safety-distance and maximum-power dialogs with one routine. Each BuildVfgDialog
 * overload binds its record's members, in record order, into a RecordFields of references and
 * passes its kind's KindLayout to Build. Build inserts the band and mode clusters, then the
 * right-hand stack, the protection and emission clusters, the result box and the buttons. It ends
 * with SetData, which loads the bound controls. VfgDialogFrame gives kinds 6 and 9 the shared 75
 * by 21 frame with their layout's title.
 */
#include "vfg30697/ui/vfg_dialogs.h"

#include <array>
#include <string>
#include <vector>

#include "ui/model/commands.h"
#include "vfg30697/ui/vfg_help_contexts.h"
#include "vfg30697/vfg_tables.h"

namespace sora {

namespace {

using ui::ClassicRect;
using ui::FormDialog;

// A separator spans columns 51 to 73 of the right-hand stack, as wide as the result box's top and
// bottom lines.
const char* const kSeparator = "──────────────────────";  // 22 cells
const char* const kResultBoxSide = "║";
const char* const kResultBoxBottom = "╚════════════════════╝";

constexpr int kDialogWidth = 75;
constexpr int kDialogHeight = 21;

// What the two kinds do not share: the power or distance input and the result box.
struct KindLayout {
    const char* title;
    const char* inputLabel;
    std::uint16_t inputHelp;
    const char* resultBoxTop;
    // The result input sits at columns 57 to 66 for the distance and 56 to 66 for the power.
    ClassicRect resultBounds;
    std::uint16_t resultHelp;
    const char* resultUnit;
    // The unit follows the result input: "(m)" from column 67, "(W)" from column 66.
    ClassicRect resultUnitBounds;
};

const KindLayout kDistanceLayout = {"Sicherheitsabstand nach Vfg. 306/97",
                                    "Leistung (W):",
                                    hcVfgTransmitterPower,
                                    "╔═Sicherheitsabstand═╗",
                                    {57, 15, 66, 16},
                                    hcVfgSafetyDistanceResult,
                                    "(m)",
                                    {67, 15, 70, 16}};

const KindLayout kMaxPowerLayout = {"Maximale Sendeleistung nach Vfg. 306/97",
                                    "Abstand (m):",
                                    hcVfgDistanceInput,
                                    "╔═max. Sendeleistung═╗",
                                    {56, 15, 66, 16},
                                    hcVfgMaxPowerResult,
                                    "(W)",
                                    {66, 15, 69, 16}};

// The record fields, in record order; both records have this layout.
struct RecordFields {
    // The members are references, so a RecordFields must not outlive the record it was built from;
    // Build uses it only during its call.
    std::uint16_t& band;
    std::uint16_t& mode;
    std::uint16_t& cable;
    std::string& cableLength;
    std::string& extraLoss;
    std::string& antennaGain;
    std::uint16_t& gainReference;
    std::string& powerOrDistance;
    std::uint16_t& protection;
    std::uint16_t& emission;
    std::string& result;
};

// Copies a fixed table of item texts into the vector that each radio cluster is built from.
template <std::size_t N>
std::vector<std::string> Items(const std::array<std::string, N>& texts) {
    return {texts.begin(), texts.end()};
}

void Build(FormDialog& dialog, const KindLayout& kind, const RecordFields& fields) {
    dialog.AddStaticText({2, 1, 6, 2}, "Band");
    dialog.AddRadioCluster({2, 2, 14, 14}, Items(kBandItems), hcVfgBand, fields.band);
    dialog.AddStaticText({17, 1, 29, 2}, "Betriebsart");
    dialog.AddRadioCluster({17, 2, 48, 13}, Items(kModeItems), hcVfgMode, fields.mode);

    // The right-hand stack of input sections, separated by single lines.
    dialog.AddStaticText({51, 1, 59, 2}, "Kabeltyp");
    dialog.AddRadioCluster({51, 2, 73, 3}, Items(kCableItems), hcVfgCable, fields.cable);
    // Rows 3, 5, 8, 11 and 13 hold separators, which mark off the cable, length, loss, gain and
    // power/distance sections.
    dialog.AddFrameText({51, 3, 73, 4}, kSeparator);
    dialog.AddStaticText({51, 4, 66, 5}, "Kabellänge (m):");
    dialog.AddInput({66, 4, 73, 5}, hcVfgCableLength, fields.cableLength);
    dialog.AddFrameText({51, 5, 73, 6}, kSeparator);
    dialog.AddStaticText({51, 6, 71, 7}, "zusätzliche");
    dialog.AddStaticText({51, 7, 72, 8}, "Dämpfung (dB):");
    dialog.AddInput({66, 7, 73, 8}, hcVfgExtraLoss, fields.extraLoss);
    dialog.AddFrameText({51, 8, 73, 9}, kSeparator);
    dialog.AddStaticText({51, 9, 66, 10}, "Antennengewinn:");
    dialog.AddInput({66, 9, 73, 10}, hcVfgAntennaGain, fields.antennaGain);
    dialog.AddRadioCluster({51, 10, 73, 11}, Items(kGainReferenceItems), hcVfgGainReference,
                           fields.gainReference);
    dialog.AddFrameText({51, 11, 73, 12}, kSeparator);
    // Row 12 is the only input row that differs by kind: its label and help come from the layout,
    // and its field is the record's power (kind 6) or distance (kind 9).
    dialog.AddStaticText({51, 12, 64, 13}, kind.inputLabel);
    dialog.AddInput({65, 12, 73, 13}, kind.inputHelp, fields.powerOrDistance);
    dialog.AddFrameText({51, 13, 73, 14}, kSeparator);

    dialog.AddStaticText({2, 14, 22, 15}, "Feldstärkegrenzwerte");
    dialog.AddRadioCluster({2, 15, 22, 17}, Items(kProtectionItems), hcVfgProtection,
                           fields.protection);
    dialog.AddStaticText({24, 14, 42, 15}, "Art der Aussendung");
    dialog.AddRadioCluster({24, 15, 46, 17}, Items(kEmissionItems), hcVfgEmission, fields.emission);

    // The double-lined result box closes the stack.
    dialog.AddFrameText({51, 14, 73, 15}, kind.resultBoxTop);
    // The result is an input bound to the record's result field, so SetData loads it like any
    // other control.
    dialog.AddInput(kind.resultBounds, kind.resultHelp, fields.result);
    dialog.AddFrameText(kind.resultUnitBounds, kind.resultUnit);
    // The two sides at columns 51 and 72 close row 15 between the box's top on row 14 and its
    // bottom on row 16.
    dialog.AddFrameText({51, 15, 52, 16}, kResultBoxSide);
    dialog.AddFrameText({72, 15, 73, 16}, kResultBoxSide);
    dialog.AddFrameText({51, 16, 73, 17}, kResultBoxBottom);

    // "~R~echnen" is the default button, so Enter issues cmCalculate.
    dialog.AddButton({15, 18, 26, 20}, "~R~echnen", cmCalculate, true);
    dialog.AddButton({26, 18, 37, 20}, "Re~s~et", cmReset);
    dialog.AddButton({37, 18, 48, 20}, "Dr~u~cken", cmPrint);
    dialog.AddButton({48, 18, 59, 20}, "~E~nde", cmCancel);

    // Loads the bound controls only once all of them exist.
    dialog.SetData();
}

}  // namespace

std::optional<ui::DialogFrame> VfgDialogFrame(int kind) {
    if (kind == 6) return ui::DialogFrame{kDistanceLayout.title, kDialogWidth, kDialogHeight};
    if (kind == 9) return ui::DialogFrame{kMaxPowerLayout.title, kDialogWidth, kDialogHeight};
    return std::nullopt;
}

void BuildVfgDialog(ui::FormDialog& dialog, VfgDistanceRecord& r) {
    // Kind 6 binds TransmitterPower as the power/distance input and SafetyDistance as the result.
    Build(dialog, kDistanceLayout,
          {r.Band, r.Mode, r.Cable, r.CableLength, r.ExtraLoss, r.AntennaGain, r.GainReference,
           r.TransmitterPower, r.Protection, r.Emission, r.SafetyDistance});
}

void BuildVfgDialog(ui::FormDialog& dialog, VfgMaxPowerRecord& r) {
    // Kind 9 binds Distance as the power/distance input and MaxPower as the result.
    Build(dialog, kMaxPowerLayout,
          {r.Band, r.Mode, r.Cable, r.CableLength, r.ExtraLoss, r.AntennaGain, r.GainReference,
           r.Distance, r.Protection, r.Emission, r.MaxPower});
}

}  // namespace sora
