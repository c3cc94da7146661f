/*
 * Tests the Vfg. 306/97 safety distance and maximum power calculations against the test limits.
 * ExampleState fills both records with the example station. Each test changes some fields and runs
 * CalculateVfgDistance or CalculateVfgMaxPower with a RecordingMessages. It then checks the result
 * text, the intermediate quantities, the message boxes in order, and what was mirrored into the
 * other record. The Lines constants are the exact box texts, so any change in wording or line
 * breaks fails here.
 */
#include "vfg30697/vfg_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

#include "report/vfg_result_text.h"
#include "support/recording_messages.h"
#include "support/vfg_test_limits.h"
#include "vfg30697/vfg_record_ops.h"

namespace sora {
namespace {

using Lines = std::vector<std::string>;
using test::RecordedMessage;

const Lines kNoHsmLimit = {"Berechnung für HSM-Träger", "entfällt, da ab 50 MHz keine",
                           "HSM-Grenzwerte definiert sind!", ""};
const Lines kModes = {"Bei Berechnung für HSM-Träger", "können Betriebsarten nicht",
                      "berücksichtigt werden!", "Wählen Sie >Abstimmen<", ""};
const Lines kInterval = {"Bei Berechnung für HSM-Träger", "kann kein 6-min-Intervall",
                         "berücksichtigt werden!", ""};
const Lines kEirpBelow10W = {"Berechnung entfällt für", "", "EIRP < 10 W", ""};
const Lines kNegativePower = {"Ungültige Eingabe!",
                              "Leistung (W):", "Die Leistung darf nicht negativ sein!", ""};
const Lines kNoPersonsLimit = {"Die Grenzwertdatei enthält", "keinen Personenschutz-Grenzwert",
                               "für dieses Band!", ""};
const Lines kOutOfRange = {"Berechnung nicht möglich!", "Ein Wert liegt außerhalb",
                           "des Zahlenbereichs!", ""};

constexpr auto Info = MessageKind::Information;

// Both calls are needed because each fills one record; the maximum power record gets band 4, 25 m
// of cable, 0.2 extra loss and 7.7 gain, and the distance record gets 100 W.
VfgState ExampleState() {
    VfgState state;
    SetExampleValues(kVfgDistanceKind, state);
    SetExampleValues(kVfgMaxPowerKind, state);
    return state;
}

// Drops the message kinds so whole sequences of boxes can be compared at once.
std::vector<Lines> LinesOf(const std::vector<RecordedMessage>& shown) {
    std::vector<Lines> lines;
    for (const auto& m : shown) lines.push_back(m.lines);
    return lines;
}

TEST(CalculateVfgDistance, KeepsEveryQuantityOfTheExampleStation) {
    VfgState state = ExampleState();
    test::RecordingMessages messages;
    CalculateVfgDistance(state, test::VfgTestLimits(), messages);

    const VfgQuantities& q = state.quantities;
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(state.distance.SafetyDistance, "3.124");
    EXPECT_EQ(q.FrequencyText, "14.000 - 14.350");
    EXPECT_EQ(q.ModeName, "SSB (mit Sprachprozessor)");
    EXPECT_EQ(q.ModeShortName, "SSB (Sprachproz.)");
    EXPECT_EQ(q.CableName, "RG213");
    EXPECT_EQ(q.EmissionName, "normaler Betrieb");
    EXPECT_DOUBLE_EQ(q.CableLossPer100m, 2.32);
    EXPECT_DOUBLE_EQ(q.AppliedLimit, 27.5);
    EXPECT_DOUBLE_EQ(q.BandLimitHSM, 7.3);
    // Tolerances: the worked figures are given to 4 or 5 significant digits.
    EXPECT_NEAR(q.CableLoss, 0.58, 1e-9);
    // 0.58 is 2.32 per 100 m over 25 m of cable; with the 0.2 extra loss the total is 0.78 dB, and
    // 10^(-0.078) ≈ 0.8356.
    EXPECT_NEAR(q.TotalLoss, 0.78, 1e-9);
    EXPECT_NEAR(q.LossFactor, 0.8356, 5e-5);
    EXPECT_NEAR(q.MeanPower, 50, 1e-9);
    // 0.8356 of the 50 W mean power reaches the antenna as 41.78 W, and 7.7 dB of gain (10^0.77 ≈
    // 5.888) makes 246.02 W EIRP.
    EXPECT_NEAR(q.AntennaPower, 41.78, 5e-3);
    EXPECT_NEAR(q.EIRP, 246.02, 5e-3);
    // The figures fit √(30 · EIRP) / limit: √(30 · 246.02) / 27.5 ≈ 3.124 m. FieldH matches 27.5 /
    // (120π) ≈ 0.07295.
    EXPECT_NEAR(q.Distance, 3.1240137, 5e-8);
    EXPECT_NEAR(q.FieldE, 27.5, 1e-9);
    EXPECT_NEAR(q.FieldH, 0.07295, 5e-6);
}

TEST(CalculateVfgDistance, FollowsTheWorkedExamplesWithTheirMessages) {
    struct Case {
        const char* name;
        std::function<void(VfgDistanceRecord&)> change;
        std::string result;
        double eirp;  // W, to 0.005
        std::vector<Lines> messages;
    };
    // clang-format off
    const Case cases[] = {
        {"example station", [](VfgDistanceRecord&) {}, "3.124", 246.02, {}},
        // 10^0.21484 = 1.64 times the EIRP, 1.28 times the distance.
        {"gain in dBd", [](VfgDistanceRecord& r) { r.GainReference = 1; }, "4.001", 403.47, {}},
        {"2 m, pacemaker wearers, tuning",
         [](VfgDistanceRecord& r) {
             // Band 9 is 144.000 - 146.000 in the test limits, where E_HSM is 0, so there is no
             // pacemaker limit and the result is dashes with one notice.
             r.Band = 9;
             r.Protection = 1;
             r.Mode = 4;
         },
         "------", 328.28, {kNoHsmLimit}},
        {"20 m, pacemaker wearers, SSB, 3-minute emission",
         [](VfgDistanceRecord& r) {
             // On 20 m the pacemaker limit is 7.3 V/m, and √(30 · 49.20) / 7.3 ≈ 5.263. Both
             // notices appear because mode and the 6-minute interval are not taken into account
             // for pacemaker wearers.
             r.Protection = 1;
             r.Mode = 0;
             r.Emission = 0;
         },
         "5.263", 49.20, {kModes, kInterval}},
        {"1 W", [](VfgDistanceRecord& r) { r.TransmitterPower = "1"; }, "0.312", 2.46,
         {kEirpBelow10W}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VfgState state = ExampleState();
        c.change(state.distance);
        test::RecordingMessages messages;
        CalculateVfgDistance(state, test::VfgTestLimits(), messages);
        // The 1 W case gives 1/100 of the EIRP (2.46 W) and one tenth of the distance (0.312 m).
        // The distance is still written even though the notice for an EIRP below 10 W is shown.
        EXPECT_EQ(state.distance.SafetyDistance, c.result);
        EXPECT_NEAR(state.quantities.EIRP, c.eirp, 5e-3);
        EXPECT_EQ(LinesOf(messages.shown), c.messages);
        // Every notice in these cases is shown as information.
        for (const auto& m : messages.shown) EXPECT_EQ(m.kind, Info);
    }
}

TEST(CalculateVfgMaxPower, IsTheInverseOfTheDistance) {
    VfgState state = ExampleState();
    test::RecordingMessages messages;
    CalculateVfgMaxPower(state, test::VfgTestLimits(), messages);

    const VfgQuantities& q = state.quantities;
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(state.maxPower.MaxPower, "99.999");
    EXPECT_EQ(state.maxPower.Distance, "3.124");
    // The distance 3.124 is rounded, so the power found is 99.99912 W rather than 100, shown with
    // three decimals.
    EXPECT_NEAR(q.TransmitterPower, 99.99912, 5e-6);
    EXPECT_NEAR(q.EIRP, 246.02, 5e-3);
    EXPECT_NEAR(q.FieldE, 27.5, 1e-9);
    EXPECT_NEAR(q.FieldH, 0.07295, 5e-6);
    // The distance text is parsed back, so the quantity is exactly 3.124.
    EXPECT_DOUBLE_EQ(q.Distance, 3.124);
}

TEST(CalculateVfgMaxPower, ShowsTheDistanceWithThreeDecimalsInBothDialogs) {
    VfgState state = ExampleState();
    state.maxPower.Distance = "3";
    test::RecordingMessages messages;
    CalculateVfgMaxPower(state, test::VfgTestLimits(), messages);
    // A bare "3" is rewritten as "3.000", and the same text goes to the distance dialog's safety
    // distance. The power found goes to that dialog's power field.
    EXPECT_EQ(state.maxPower.Distance, "3.000");
    EXPECT_EQ(state.distance.SafetyDistance, "3.000");
    EXPECT_EQ(state.distance.TransmitterPower, state.maxPower.MaxPower);
}

TEST(CalculateVfgMaxPower, GivesNoPowerForPacemakerWearersAbove50MHz) {
    VfgState state = ExampleState();
    // Band 10, 430.000 - 440.000 in the test limits, has no pacemaker limit, so both notices
    // appear in this order and FieldE stays 0.
    state.maxPower.Band = 10;
    state.maxPower.Protection = 1;
    state.maxPower.Mode = 4;
    test::RecordingMessages messages;
    CalculateVfgMaxPower(state, test::VfgTestLimits(), messages);
    EXPECT_EQ(LinesOf(messages.shown), (std::vector<Lines>{kEirpBelow10W, kNoHsmLimit}));
    EXPECT_EQ(state.maxPower.MaxPower, "------");
    EXPECT_EQ(state.quantities.FieldE, 0);

    // The mirrored "------" is no power: the distance dialog refuses it.
    EXPECT_EQ(state.distance.TransmitterPower, "------");
    messages.shown.clear();
    CalculateVfgDistance(state, test::VfgTestLimits(), messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    // Position 2 is the second '-'; a leading minus passes as a sign, as " -5" does in the
    // negative power case.
    EXPECT_EQ(messages.shown[0].lines,
              (Lines{"Falsche Eingabe!!!", "Eingabe: ------", "an Stelle 2 fehlerhaft!"}));
}

TEST(VfgMirroring, KeepsBothRecordsDescribingTheSameStation) {
    VfgState state = ExampleState();
    state.distance.Band = 6;
    state.distance.Mode = 2;
    state.distance.Cable = 0;
    state.distance.CableLength = " 10 ";
    state.distance.GainReference = 1;
    state.distance.Emission = 0;
    test::RecordingMessages messages;
    CalculateVfgDistance(state, test::VfgTestLimits(), messages);

    const VfgDistanceRecord& d = state.distance;
    const VfgMaxPowerRecord& m = state.maxPower;
    EXPECT_EQ(d.CableLength, "10");  // the calculated texts come back trimmed
    EXPECT_EQ(std::tie(m.Band, m.Mode, m.Cable, m.CableLength, m.ExtraLoss, m.AntennaGain,
                       m.GainReference, m.Protection, m.Emission),
              std::tie(d.Band, d.Mode, d.Cable, d.CableLength, d.ExtraLoss, d.AntennaGain,
                       d.GainReference, d.Protection, d.Emission));
    // The distance dialog's power "100" lands in the maximum power dialog's result field.
    EXPECT_EQ(m.MaxPower, "100");
    EXPECT_EQ(m.Distance, d.SafetyDistance);

    // And back: the power found and the distance go into the distance dialog.
    const std::string distance = d.SafetyDistance;
    // Changing only the extra loss in the maximum power dialog changes the power found. That power
    // is mirrored back along with the unchanged distance.
    state.maxPower.ExtraLoss = "1";
    CalculateVfgMaxPower(state, test::VfgTestLimits(), messages);
    EXPECT_EQ(d.ExtraLoss, "1");
    EXPECT_EQ(d.SafetyDistance, distance);
    EXPECT_EQ(d.TransmitterPower, m.MaxPower);
    EXPECT_NE(m.MaxPower, "100");
}

TEST(VfgRecordOps, ExampleValuesAndEmptiedResults) {
    VfgState state;
    state.distance.SafetyDistance = "1.000";
    state.maxPower.MaxPower = "50.000";
    SetExampleValues(kVfgDistanceKind, state);
    SetExampleValues(kVfgMaxPowerKind, state);
    EXPECT_EQ(state.distance.SafetyDistance, "1.000");  // the example leaves the result
    // The example empties the maximum power result.
    EXPECT_EQ(state.maxPower.MaxPower, "");
    EXPECT_EQ(state.distance.TransmitterPower, "100");
    EXPECT_EQ(state.maxPower.Distance, "3.124");
    // Band 4 is 14.000 - 14.350 in the test limits.
    EXPECT_EQ(
        std::tie(state.maxPower.Band, state.maxPower.Mode, state.maxPower.Cable,
                 state.maxPower.GainReference, state.maxPower.Protection, state.maxPower.Emission),
        std::make_tuple(4, 1, 1, 0, 0, 1));
    EXPECT_EQ(
        std::tie(state.maxPower.CableLength, state.maxPower.ExtraLoss, state.maxPower.AntennaGain),
        std::make_tuple("25", "0.2", "7.7"));

    // Kind 9 empties the field of the distance dialog that receives its result.
    state.maxPower.MaxPower = "99.999";
    ClearResultFields(kVfgMaxPowerKind, state);
    EXPECT_EQ(state.distance.TransmitterPower, "");
    EXPECT_EQ(state.maxPower.MaxPower, "99.999");
    // Kind 6 empties its own result field.
    ClearResultFields(kVfgDistanceKind, state);
    EXPECT_EQ(state.distance.SafetyDistance, "");
}

TEST(VfgCalculations, StopAtAFieldThatIsNotANumber) {
    VfgState state = ExampleState();
    test::RecordingMessages messages;
    CalculateVfgDistance(state, test::VfgTestLimits(), messages);
    CalculateVfgMaxPower(state, test::VfgTestLimits(), messages);
    const VfgMaxPowerRecord maxPowerBefore = state.maxPower;
    messages.shown.clear();

    // The comma at position 2 stops the calculation before anything is written back or mirrored,
    // and the power, EIRP and field quantities are reset to 0.
    state.distance.TransmitterPower = "1,5";
    state.distance.ExtraLoss = " 0.2 ";
    state.distance.Band = 0;
    CalculateVfgDistance(state, test::VfgTestLimits(), messages);
    EXPECT_EQ(
        LinesOf(messages.shown),
        (std::vector<Lines>{{"Falsche Eingabe!!!", "Eingabe: 1,5", "an Stelle 2 fehlerhaft!"}}));
    EXPECT_EQ(state.distance.SafetyDistance, "");
    EXPECT_EQ(state.distance.ExtraLoss, " 0.2 ");         // not written back
    EXPECT_EQ(state.maxPower.Band, maxPowerBefore.Band);  // not mirrored
    EXPECT_EQ(state.maxPower.MaxPower, maxPowerBefore.MaxPower);
    const VfgQuantities& q = state.quantities;
    EXPECT_EQ(std::tie(q.TransmitterPower, q.EIRP, q.FieldE, q.FieldH),
              std::make_tuple(0.0, 0.0, 0.0, 0.0));
    EXPECT_EQ(q.FrequencyText, "14.000 - 14.350");  // nothing looked up
    EXPECT_NEAR(q.Distance, 3.124, 1e-12);          // from the calculation before

    state.distance.TransmitterPower = "100";
    // The same rule holds in the maximum power dialog: its result stays. The distance dialog's
    // power field is still emptied, the same field ClearResultFields empties for this kind.
    state.maxPower.Distance = "1,5";
    CalculateVfgMaxPower(state, test::VfgTestLimits(), messages);
    EXPECT_EQ(state.maxPower.MaxPower, maxPowerBefore.MaxPower);  // keeps its previous result
    EXPECT_EQ(state.distance.TransmitterPower, "");
}

// Inputs no formula can take: nothing is divided by 0 and no quantity is left undefined.
TEST(VfgCalculations, RefuseOrSkipWhatTheFormulasCannotTake) {
    // mirrored says whether the other record must have been written, and fieldE is the field
    // strength the quantities must end with.
    struct Case {
        const char* name;
        int kind;
        std::function<void(VfgState&, BandLimits&)> change;
        std::string result;
        std::vector<RecordedMessage> messages;
        bool mirrored;
        double fieldE;
    };
    // These adapters turn a change to one record, or to the 20 m persons limit E_PS[4], into a
    // change of the whole state.
    const auto kind6 = [](std::function<void(VfgDistanceRecord&)> f) {
        return [f](VfgState& s, BandLimits&) { f(s.distance); };
    };
    const auto kind9 = [](std::function<void(VfgMaxPowerRecord&)> f) {
        return [f](VfgState& s, BandLimits&) { f(s.maxPower); };
    };
    const auto persons20mLimit = [](double limit) {
        return [limit](VfgState&, BandLimits& l) { l.tables.E_PS[4] = limit; };
    };
    // clang-format off
    const Case cases[] = {
        {"power 0", 6, kind6([](auto& r) { r.TransmitterPower = "0"; }), "",
         {{Info, kEirpBelow10W}}, true, 0},
        {"empty power", 6, kind6([](auto& r) { r.TransmitterPower = ""; }), "",
         {{Info, kEirpBelow10W}}, true, 0},
        {"negative power", 6, kind6([](auto& r) { r.TransmitterPower = " -5"; }), "",
         {{MessageKind::Warning, kNegativePower}}, false, 0},
        {"distance 0", 9, kind9([](auto& r) { r.Distance = "0"; }), "",
         {{Info, kEirpBelow10W}}, true, 0},
        {"no limit for persons, distance", 6, persons20mLimit(0), "",
         {{MessageKind::Error, kNoPersonsLimit}}, true, 0},
        {"no limit for persons, power", 9, persons20mLimit(0), "",
         {{Info, kEirpBelow10W}, {MessageKind::Error, kNoPersonsLimit}}, true, 0},
        {"negative limit", 6, persons20mLimit(-27.5), "-3.124", {}, true, 0},
        {"negative distance", 9, kind9([](auto& r) { r.Distance = "-3.124"; }), "99.999", {},
         true, -27.5},
        {"EIRP beyond the stored range", 6,
         kind6([](auto& r) {
             // 1e38 W with 100 dB of gain gives an EIRP around 1e48 W, beyond what the quantities
             // hold, so the calculation stops with an error and mirrors nothing.
             r.TransmitterPower = "1e38";
             r.AntennaGain = "100";
         }),
         "", {{MessageKind::Error, kOutOfRange}}, false, 0},
        {"nothing reaches the antenna", 9, kind9([](auto& r) { r.ExtraLoss = "1e30"; }), "",
         {{MessageKind::Error, kOutOfRange}}, false, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VfgState state = ExampleState();
        BandLimits limits = test::VfgTestLimits();
        c.change(state, limits);
        // A marker in the other record shows whether the calculation mirrored into it.
        state.distance.SafetyDistance = "";
        state.maxPower.MaxPower = "";
        if (c.kind == 6) state.maxPower.CableLength = "marker";
        if (c.kind == 9) state.distance.CableLength = "marker";
        test::RecordingMessages messages;
        // Kind 6 runs the distance calculation and kind 9 the maximum power calculation.
        if (c.kind == 6) CalculateVfgDistance(state, limits, messages);
        if (c.kind == 9) CalculateVfgMaxPower(state, limits, messages);

        // Only the sign carries through: the negative persons limit yields "-3.124", and the
        // negative distance yields "99.999" with FieldE -27.5.
        EXPECT_EQ(c.kind == 6 ? state.distance.SafetyDistance : state.maxPower.MaxPower, c.result);
        ASSERT_EQ(messages.shown.size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(messages.shown[i].kind, c.messages[i].kind);
            EXPECT_EQ(messages.shown[i].lines, c.messages[i].lines);
        }
        const std::string& other =
            c.kind == 6 ? state.maxPower.CableLength : state.distance.CableLength;
        EXPECT_EQ(other != "marker", c.mirrored);
        const VfgQuantities& q = state.quantities;
        EXPECT_NEAR(q.FieldE, c.fieldE, 1e-9);
        // Whenever no field strength results, the magnetic field must be 0 as well.
        if (c.fieldE == 0) {
            EXPECT_EQ(q.FieldH, 0);
        }
        // No quantity may be NaN or infinite, whatever the input.
        for (double v : {q.TransmitterPower, q.CableLoss, q.TotalLoss, q.LossFactor, q.MeanPower,
                         q.AntennaPower, q.EIRP, q.Distance, q.FieldE, q.FieldH}) {
            EXPECT_TRUE(std::isfinite(v));
        }
        // The report printed from these quantities may show no nan, inf or negative zero.
        for (const auto& line : VfgResultTextLines("T", c.kind, q, 4, 0, "1.Jan. 2025")) {
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
            EXPECT_EQ(line.find("inf"), std::string::npos) << line;
            EXPECT_EQ(line.find("-0.00"), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace sora
