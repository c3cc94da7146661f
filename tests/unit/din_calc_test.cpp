/*
 * Tests CalculateDin and its helpers for the five kinds of DIN record. Each test fills every
 * record with its example through SetExampleValues, optionally edits a field, and runs
 * CalculateDin with a RecordingMessages sink. It then checks three things: the quantities left in
 * DinQuantities, the result texts written back into the record, and any warning shown. Several
 * tests run the calculation once on the untouched example first, so the result texts are filled
 * before an edit. That lets them tell whether a failed second run keeps those texts or empties
 * them.
 */
#include "din0848/din_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <utility>

#include "din0848/din_examples.h"
#include "din0848/din_result_text.h"
#include "support/recording_messages.h"

namespace sora {
namespace {

using Q = DinQuantities;

// The two result texts of a kind's record: RadiatedPower and the second result.
std::pair<std::string, std::string> ResultTexts(int kind, const DinRecords& r) {
    // Anything outside 1 to 4 falls to the default and reads the maxPowerEg record; the tests pass
    // only kinds 1 to 5, so default means kind 5.
    switch (kind) {
        case 1:
            return {r.distance.RadiatedPower, r.distance.SafetyDistance};
        case 2:
            return {r.distanceEg.RadiatedPower, r.distanceEg.SafetyDistance};
        case 3:
            return {r.field.RadiatedPower, r.field.ExpectedFieldStrength};
        case 4:
            return {r.maxPower.RadiatedPower, r.maxPower.MaxPower};
        default:
            return {r.maxPowerEg.RadiatedPower, r.maxPowerEg.MaxPower};
    }
}

// Fills all five records, so one object serves any kind; each test case takes a fresh copy, so
// edits never leak from one case into the next.
DinRecords ExampleRecords() {
    DinRecords records;
    for (int kind = 1; kind <= 5; ++kind) SetExampleValues(kind, records);
    return records;
}

// One expected quantity: a pointer to the DinQuantities member, its name for the failure message,
// the value, and the allowed absolute deviation. A tolerance of 1e-9 marks a value that must come
// out exactly, such as Eg = 27.5 for kind 1.
struct Expected {
    double Q::*quantity;
    const char* name;
    double value;
    double tolerance;
};

TEST(CalculateDin, ReproducesTheWorkedExampleOfEveryKind) {
    struct Case {
        int kind;
        std::vector<Expected> quantities;
        std::string radiatedPower, secondResult;
    };
    // Result texts are the values rounded to whole numbers: d 4.418 shows as "4", PS 259.92 as
    // "260" and Pmax 52.58 as "53". Kinds 1 and 2 share the radiated power 492.04, so both show
    // "492".
    const Case cases[] = {
        {1,
         {{&Q::Eg, "Eg", 27.5, 1e-9},
          {&Q::PA, "PA", 83.56, 0.005},
          {&Q::Gd, "Gd", 5.5516, 1e-9},
          {&Q::PS, "PS", 492.04, 0.005},
          {&Q::d, "d", 4.418, 0.0005},
          {&Q::Ed, "Ed", 27.5, 1e-9},
          {&Q::H, "H", 0.0729, 0.00005}},
         "492",
         "4"},
        {2, {{&Q::PS, "PS", 492.04, 0.005}, {&Q::d, "d", 12.15, 0.005}}, "492", "12"},
        {3,
         {{&Q::Gi, "Gi", 5.1484, 1e-9},
          {&Q::PA, "PA", 79.43, 0.005},
          {&Q::PS, "PS", 259.92, 0.005},
          {&Q::Eg, "Eg", 22.64, 0.005}},
         "260",
         "23"},
        {4, {{&Q::Pmax, "Pmax", 397.63, 0.005}, {&Q::PS, "PS", 630.21, 0.005}}, "630", "398"},
        {5, {{&Q::Pmax, "Pmax", 52.58, 0.005}, {&Q::PS, "PS", 83.33, 0.005}}, "83", "53"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        DinRecords records = ExampleRecords();
        DinQuantities q;
        test::RecordingMessages messages;
        CalculateDin(c.kind, records, q, messages);
        // A valid example must raise no message at all.
        EXPECT_TRUE(messages.shown.empty());
        for (const Expected& e : c.quantities) {
            // q.*e.quantity reads the member named by the pointer, so one loop can check a
            // different set of quantities for each kind.
            EXPECT_NEAR(q.*e.quantity, e.value, e.tolerance) << e.name;
        }
        EXPECT_EQ(ResultTexts(c.kind, records), std::make_pair(c.radiatedPower, c.secondResult));
    }
}

TEST(LimitFieldStrength, GivesEachBoundaryToTheHigherRange) {
    struct Case {
        double f;
        double limit;
        double tolerance;
    };
    // Each boundary is tested at its value and at the double just below it, through std::nextafter
    // towards 0. At 0.9 MHz the limit jumps from 300 to about 305.56. At 10 MHz it is 27.5 from
    // both sides. At 400 MHz it drops from 27.5 to 27.4. At 2000 MHz it rises from about 61.27 to
    // 61.4, which then holds up to 1e6 MHz.
    static const Case cases[] = {
        {0.5, 300, 0},        {std::nextafter(0.9, 0.0), 300, 0},
        {0.9, 305.56, 0.005}, {std::nextafter(10.0, 0.0), 27.5, 1e-9},
        {10, 27.5, 0},        {std::nextafter(400.0, 0.0), 27.5, 0},
        {400, 27.4, 1e-9},    {430, 28.41, 0.005},
        {1000, 43.32, 0.005}, {std::nextafter(2000.0, 0.0), 61.27, 0.005},
        {2000, 61.4, 0},      {1e6, 61.4, 0},
    };
    for (const Case& c : cases) {
        // Seventeen significant digits are needed to tell a value just below a boundary apart from
        // the boundary itself in the trace.
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.f << " MHz");
        EXPECT_NEAR(LimitFieldStrength(c.f), c.limit, c.tolerance);
    }
}

TEST(CalculateDin, StopsAtTheFirstFieldThatIsNotANumberAndKeepsTheRecord) {
    DinRecords records = ExampleRecords();
    // The padded frequency still converts to 14, while "1,5" fails at its comma, the second
    // character, so the gain after it is never reached.
    records.distance.Frequency = "  14  ";
    records.distance.TransmitterPower = "1,5";
    records.distance.AntennaGain = "abc";
    records.distance.RadiatedPower = "old";
    // A copy taken before the call, so the test can prove the stopped calculation leaves the
    // record as it was.
    const DinDistanceRecord before = records.distance;
    DinQuantities q;
    // A PS left over from an earlier call must be zeroed even though the calculation stops early.
    q.PS = 99;
    test::RecordingMessages messages;

    CalculateDin(1, records, q, messages);

    ASSERT_EQ(messages.shown.size(), 1u);  // the gain is never looked at
    EXPECT_EQ(messages.shown[0].lines,
              (std::vector<std::string>{"Falsche Eingabe!!!", "Eingabe: 1,5",
                                        "an Stelle 2 fehlerhaft!"}));
    EXPECT_EQ(records.distance.Frequency, before.Frequency);  // not even trimmed
    EXPECT_EQ(records.distance.RadiatedPower, "old");
    // The frequency was converted before the failure and stays in q; P stays 0 because its own
    // conversion failed.
    EXPECT_EQ(q.f, 14);
    EXPECT_EQ(q.P, 0);
    EXPECT_EQ(q.PS, 0);
}

TEST(CalculateDin, ReportsMissingInputAndKeepsTrimmedInputsAndOldResults) {
    struct Case {
        int kind;
        std::function<void(DinRecords&)> edit;  // empties an indispensable field, pads another
        std::function<std::string(const DinRecords&)> padded;
        std::string trimmed;
    };
    // Each case makes one indispensable field unusable and pads another with spaces. A field is
    // unusable when emptied, set to zero ("0", "0.0"), or set to 1e-40, which converts to 0. The
    // test expects the padded field trimmed even though the calculation stops.
    const Case cases[] = {
        {1,
         [](DinRecords& r) {
             r.distance.Frequency = "";
             r.distance.CableLoss = " 0.78 ";
         },
         [](const DinRecords& r) { return r.distance.CableLoss; }, "0.78"},
        {1,
         [](DinRecords& r) {
             r.distance.TransmitterPower = "0";
             r.distance.Frequency = " 14";
         },
         [](const DinRecords& r) { return r.distance.Frequency; }, "14"},
        {2,
         [](DinRecords& r) {
             r.distanceEg.FieldStrength = "";
             r.distanceEg.AntennaGain = "1 ";
         },
         [](const DinRecords& r) { return r.distanceEg.AntennaGain; }, "1"},
        {3,
         [](DinRecords& r) {
             r.field.Distance = "";
             r.field.CableLoss = "  1  ";
         },
         [](const DinRecords& r) { return r.field.CableLoss; }, "1"},
        {4,
         [](DinRecords& r) {
             r.maxPower.Distance = "0.0";
             r.maxPower.CableLoss = " 1";
         },
         [](const DinRecords& r) { return r.maxPower.CableLoss; }, "1"},
        // 1e-40 lies below the number range and is stored as 0.
        {5,
         [](DinRecords& r) {
             r.maxPowerEg.FieldStrength = "1e-40";
             r.maxPowerEg.CableLoss = "1 ";
         },
         [](const DinRecords& r) { return r.maxPowerEg.CableLoss; }, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        DinRecords records = ExampleRecords();
        DinQuantities q;
        test::RecordingMessages messages;
        // This first run fills the result texts, so the test can show that they survive the failed
        // second run unchanged.
        CalculateDin(c.kind, records, q, messages);  // fills the results
        const auto results = ResultTexts(c.kind, records);
        c.edit(records);

        CalculateDin(c.kind, records, q, messages);

        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(messages.shown[0].lines,
                  (std::vector<std::string>{"", "Fehlende Eingabe!", "", "", ""}));
        EXPECT_EQ(ResultTexts(c.kind, records), results);
        EXPECT_EQ(c.padded(records), c.trimmed);
        EXPECT_NE(q.L + q.G, 0);  // converted inputs stay for the report...
        EXPECT_EQ(q.PS, 0);       // ...nothing computed does
        EXPECT_EQ(q.Gi, 0);
    }
}

std::vector<std::string> NoBadNumbers(const std::vector<std::string>& lines) {
    std::vector<std::string> bad;
    for (const auto& line : lines) {
        if (line.find("nan") != std::string::npos || line.find("inf") != std::string::npos ||
            line.find("-0.00") != std::string::npos) {
            bad.push_back(line);
        }
    }
    return bad;
}

// Each case sets one input to a value the formulas cannot take. The expected warning names the
// field's label and one of three reasons. Unlike missing input, the refusal empties both result
// texts. The computed quantities must stay zero, and the kind's report must print no bad number.
TEST(CalculateDin, RefusesInputsTheFormulasCannotTake) {
    const std::string negative = "Der Wert darf nicht negativ sein.";
    const std::string noPower = "Die Strahlungsleistung wird 0.";
    const std::string range = "Die Rechnung verlässt den Zahlenbereich.";
    struct Case {
        int kind;
        std::function<void(DinRecords&)> edit;
        std::string label, reason;
    };
    const Case cases[] = {
        // Square roots of a negative power.
        {1, [](DinRecords& r) { r.distance.TransmitterPower = "-100"; },
         "Ausgangsleistung des Senders / W", negative},
        {2, [](DinRecords& r) { r.distanceEg.TransmitterPower = "-1"; },
         "Ausgangsleistung des Senders / W", negative},
        {3, [](DinRecords& r) { r.field.TransmitterPower = "-100"; },
         "Ausgangsleistung des Senders / W", negative},
        // Kind 1 divides by the safety distance, which vanishes with the radiated power.
        {1, [](DinRecords& r) { r.distance.CableLoss = "400"; }, "Dämpfung im Speisekabel / dB",
         noPower},
        {1, [](DinRecords& r) { r.distance.AntennaGain = "-400"; }, "Gewinn der Antenne / dB",
         noPower},
        {1, [](DinRecords& r) { r.distance.TransmitterPower = "3e-39"; },
         "Ausgangsleistung des Senders / W", noPower},
        // Values beyond the number range; a product names its largest factor.
        {1, [](DinRecords& r) { r.distance.CableLoss = "-400"; }, "Dämpfung im Speisekabel / dB",
         range},
        {1, [](DinRecords& r) { r.distance.TransmitterPower = "1e38"; },
         "Ausgangsleistung des Senders / W", range},
        {2, [](DinRecords& r) { r.distanceEg.AntennaGain = "1e30"; }, "Gewinn der Antenne / dB",
         range},
        {2, [](DinRecords& r) { r.distanceEg.FieldStrength = "1e-37"; }, "Ersatzfeldstärke / V/m",
         range},
        {3, [](DinRecords& r) { r.field.Distance = "1e-38"; }, "Abstand von der Sendeantenne / m",
         range},
        {3, [](DinRecords& r) { r.field.CableLoss = "-390"; }, "Dämpfung im Speisekabel / dB",
         range},
        {3,
         [](DinRecords& r) {
             r.field.TransmitterPower = "1e-10";  // keeps PS in range, 10^((Gi - L)/10) is not
             r.field.AntennaGain = "200";
             r.field.CableLoss = "-200";
         },
         "Gewinn der Antenne / dB", range},
        // Kinds 4 and 5 divide by 10^((Gi - L)/10), which vanishes below the range.
        {4, [](DinRecords& r) { r.maxPower.CableLoss = "500"; }, "Dämpfung im Speisekabel / dB",
         range},
        {5, [](DinRecords& r) { r.maxPowerEg.AntennaGain = "-500"; }, "Gewinn der Antenne / dB",
         range},
        {4, [](DinRecords& r) { r.maxPower.Distance = "1e30"; }, "Abstand von der Sendeantenne / m",
         range},
        {5, [](DinRecords& r) { r.maxPowerEg.FieldStrength = "-1e30"; }, "Ersatzfeldstärke / V/m",
         range},
        {5, [](DinRecords& r) { r.maxPowerEg.AntennaGain = "-370"; }, "Gewinn der Antenne / dB",
         range},
        // A high gain keeps Pmax in range; PS, about (Eg a)^2 / 30, is not.
        {5,
         [](DinRecords& r) {
             r.maxPowerEg.FieldStrength = "1e20";
             r.maxPowerEg.AntennaGain = "100";
         },
         "Ersatzfeldstärke / V/m", range},
    };
    // Index 0 is left empty, so keys[c.kind] maps kinds 1 to 5 straight to their report keys.
    static const char* const keys[] = {"", "P_10_1", "P_10_2", "P_10_3", "P_10_4", "P_10_5"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.label);
        DinRecords records = ExampleRecords();
        DinQuantities q;
        test::RecordingMessages messages;
        // The first run fills the result texts, so the empty texts expected afterwards prove the
        // refusal cleared them.
        CalculateDin(c.kind, records, q, messages);
        c.edit(records);

        CalculateDin(c.kind, records, q, messages);

        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(messages.shown[0].lines,
                  (std::vector<std::string>{"", "Ungültige Eingabe!", c.label, c.reason, ""}));
        EXPECT_EQ(ResultTexts(c.kind, records), std::make_pair(std::string(), std::string()));
        EXPECT_EQ(q.PS, 0);
        EXPECT_EQ(q.Gi, 0);
        EXPECT_EQ(NoBadNumbers(DinResultLines(keys[c.kind], q)), std::vector<std::string>{});
    }
}

// Each case feeds a value that may look wrong but is computed without a message. For example, kind
// 3 with distance -5 gives "-23", the example's "23" negated. Kinds 4 and 5 give the same texts as
// their examples because the edited value enters squared.
TEST(CalculateDin, ComputesInputsThatOnlyLookOdd) {
    struct Case {
        int kind;
        std::function<void(DinRecords&)> edit;
        std::string radiatedPower, secondResult;
    };
    const Case cases[] = {
        // A negative distance gives a negative field strength.
        {3, [](DinRecords& r) { r.field.Distance = "-5"; }, "260", "-23"},
        // Eg and a enter kinds 4 and 5 squared.
        {4, [](DinRecords& r) { r.maxPower.Distance = "-5"; }, "630", "398"},
        {5, [](DinRecords& r) { r.maxPowerEg.FieldStrength = "-10"; }, "83", "53"},
        // A negative limit gives a negative distance.
        {2, [](DinRecords& r) { r.distanceEg.FieldStrength = "-10"; }, "492", "-12"},
        // A negative frequency lies below 0.9 MHz: 300 V/m.
        {1, [](DinRecords& r) { r.distance.Frequency = "-1"; }, "492", "0"},
        // Kind 2 may lose its radiated power: the distance is then simply 0.
        {2, [](DinRecords& r) { r.distanceEg.CableLoss = "400"; }, "", ""},
        // An extreme gain that stays in range.
        {5, [](DinRecords& r) { r.maxPowerEg.AntennaGain = "-100"; }, "83", "1049104509828"},
        // A result below 0.5 shows as 0.
        {1, [](DinRecords& r) { r.distance.TransmitterPower = "0.001"; }, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " -> " << c.secondResult);
        DinRecords records = ExampleRecords();
        // Here the edit comes before the only run, so the results come from the edited input
        // alone.
        c.edit(records);
        DinQuantities q;
        test::RecordingMessages messages;
        CalculateDin(c.kind, records, q, messages);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(ResultTexts(c.kind, records), std::make_pair(c.radiatedPower, c.secondResult));
    }
}

// After kind 1 and then kind 5, the test expects f, P, d and H to be zero. Those values were set
// by the kind 1 run, so every calculation must start from cleared quantities rather than build on
// the previous one.
TEST(CalculateDin, StartsEveryCalculationFromZero) {
    DinRecords records = ExampleRecords();
    DinQuantities q;
    test::RecordingMessages messages;
    CalculateDin(1, records, q, messages);
    CalculateDin(5, records, q, messages);
    EXPECT_EQ(q.f, 0);
    EXPECT_EQ(q.P, 0);
    EXPECT_EQ(q.d, 0);
    EXPECT_EQ(q.H, 0);
}

// SetExampleValues empties the result texts of kinds 1 to 3 but leaves those of kinds 4 and 5.
// ClearResultFields then empties the results of every kind while keeping inputs such as the field
// strength "10".
TEST(SetExampleValues, EmptiesTheResultsOfKinds1To3Only) {
    DinRecords records;
    records.distance.RadiatedPower = records.distanceEg.SafetyDistance = "x";
    records.field.ExpectedFieldStrength = records.maxPower.MaxPower = "x";
    records.maxPowerEg.RadiatedPower = "x";
    for (int kind = 1; kind <= 5; ++kind) SetExampleValues(kind, records);
    EXPECT_EQ(records.distance.RadiatedPower, "");
    EXPECT_EQ(records.distanceEg.SafetyDistance, "");
    EXPECT_EQ(records.field.ExpectedFieldStrength, "");
    EXPECT_EQ(records.maxPower.MaxPower, "x");
    EXPECT_EQ(records.maxPowerEg.RadiatedPower, "x");
    // The field example also sets both selectors, GainReference and AntennaType, to 1.
    EXPECT_EQ(records.field.GainReference, 1);
    EXPECT_EQ(records.field.AntennaType, 1);

    for (int kind = 1; kind <= 5; ++kind) ClearResultFields(kind, records);
    EXPECT_EQ(records.maxPower.MaxPower, "");
    EXPECT_EQ(records.maxPowerEg.RadiatedPower, "");
    EXPECT_EQ(records.maxPowerEg.FieldStrength, "10");
}

}  // namespace
}  // namespace sora
