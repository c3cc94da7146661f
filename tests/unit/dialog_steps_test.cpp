/*
 * Tests the per-kind dialog steps. ResetAllDialogs loads every record with its example and empties
 * the results. CalculateByKind takes a DialogKindRow: it pulls the dialog's inputs ("get"),
 * calculates, pushes the results back ("set"), and rewrites ergebnis.txt, plus datblatt.txt for
 * kind 6. ResetByKind shows its message and then loads the example. A fixed clock and a
 * TransferLog let the tests check the order of transfers and which files change.
 */
#include "app/dialog_steps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/dialog_kinds.h"
#include "platform/cp437.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace sora {
namespace {

class FixedClock final : public Clock {
  public:
    // Always the same moment, so nothing taken from the clock differs between runs.
    DateTime Now() const override { return {2026, 3, 7, 12, 0, 0}; }
};

// Records the order of the dialog's data transfers among the messages shown.
struct TransferLog {
    std::vector<std::string> events;
    DialogTransfer transfer() {
        // The first callable logs "get" and the second "set", so the log shows the order in which
        // the steps call them.
        return {[this] { events.push_back("get"); }, [this] { events.push_back("set"); }};
    }
};

// FindDialogKind's row for the number; Calculate dereferences it, so only known kinds go through
// there.
const DialogKindRow* Row(int kind) { return FindDialogKind(static_cast<DialogKind>(kind)); }

// What the dialog of the kind does on "~R~echnen".
void Calculate(int kind, CalcData& data, const DialogTransfer& transfer, UserMessages& messages) {
    // The row's frame title is passed as the title.
    CalculateByKind(Row(kind), Row(kind)->frame().title, data, transfer, messages, FixedClock());
}

CalcData ExampleData() {
    CalcData data;
    ResetAllDialogs(data);
    // Every band gets a persons limit of 27.5, so the example calculations have a result; E_HSM
    // stays as the reset left it.
    data.limits.tables.E_PS.fill(27.5);
    return data;
}

TEST(ResetAllDialogs, FillsEveryRecordWithItsExampleAndEmptiesTheResults) {
    CalcData data;
    data.din.distance.SafetyDistance = "4";
    data.din.maxPowerEg.MaxPower = "53";
    data.vfg.distance.SafetyDistance = "3.124";
    data.sheet.SheetDistance61 = "       3.124        ";
    ResetAllDialogs(data);

    EXPECT_EQ(data.din.distance.Frequency, "14");
    EXPECT_EQ(data.din.distance.SafetyDistance, "");
    EXPECT_EQ(data.din.maxPowerEg.MaxPower, "");
    EXPECT_EQ(data.din.field.AntennaType, 1);
    EXPECT_EQ(data.vfg.distance.SafetyDistance, "");
    // The maximum-power reset empties the power of the distance record; the example
    // values come after it, so the distance dialog still opens with its 100 W.
    EXPECT_EQ(data.vfg.distance.TransmitterPower, "100");
    EXPECT_EQ(data.vfg.maxPower.Distance, "3.124");
    EXPECT_EQ(data.sheet.SheetDistance61, "");
}

TEST(CalculateByKind, RunsTheKindsStepsAndRewritesItsFiles) {
    struct Case {
        int kind;
        std::string resultField;  // after the calculation
        bool dataSheet;           // datblatt.txt written
        std::string reportLine;   // a line the result file holds
    };
    // Only kind 6 writes a data sheet; each kind's result lands in its own record's result field.
    static const Case cases[] = {
        {1, "4", false, "      Sicherheitsabstand nach DIN VDE 0848"},
        {5, "53", false, "      Max. Senderleist. / Eg frei wählbar"},
        {6, "3.124", true, "     ---------- Sicherheitsabstand nach Vfg. 306/97 ---------- "},
        {9, "99.999", false, "     ---------- Maximale Sendeleistung nach Vfg. 306/97 ---------- "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        test::TempWorkDir dir;
        CalcData data = ExampleData();
        test::RecordingMessages messages;
        TransferLog log;
        Calculate(c.kind, data, log.transfer(), messages);

        // Exactly one get before one set per calculation.
        EXPECT_EQ(log.events, (std::vector<std::string>{"get", "set"}));
        EXPECT_TRUE(messages.shown.empty());
        const std::string result = c.kind == 1   ? data.din.distance.SafetyDistance
                                   : c.kind == 5 ? data.din.maxPowerEg.MaxPower
                                   : c.kind == 6 ? data.vfg.distance.SafetyDistance
                                                 : data.vfg.maxPower.MaxPower;
        EXPECT_EQ(result, c.resultField);
        // The report is stored in code page 437 with CRLF line ends, so the expected line is
        // encoded the same way.
        EXPECT_NE(test::ReadBytes("ergebnis.txt").find(Utf8ToCp437(c.reportLine) + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(std::filesystem::exists("datblatt.txt"), c.dataSheet);
    }
}

// The files keep the last report that matches its inputs: a refused calculation has no
// result, and a report of its inputs beside the old result would be wrong.
TEST(CalculateByKind, ARefusedCalculationLeavesTheReportAndTheDataSheetAsTheyWere) {
    struct Case {
        const char* name;
        int kind;
        std::function<void(CalcData&)> refuse;
    };
    const Case cases[] = {
        {"not a number", 6, [](CalcData& d) { d.vfg.distance.CableLength = "1,5"; }},
        {"negative power", 6, [](CalcData& d) { d.vfg.distance.TransmitterPower = "-5"; }},
        {"beyond the number range", 6,
         [](CalcData& d) {
             // 1e38 W with 100 dB of gain goes past the number range.
             d.vfg.distance.TransmitterPower = "1e38";
             d.vfg.distance.AntennaGain = "100";
         }},
        {"not a number", 9, [](CalcData& d) { d.vfg.maxPower.Distance = "3m"; }},
        {"beyond the number range", 9, [](CalcData& d) { d.vfg.maxPower.ExtraLoss = "1e30"; }},
        {"not a number", 3, [](CalcData& d) { d.din.field.Distance = "5 m"; }},
        {"missing input", 1, [](CalcData& d) { d.din.distance.Frequency = ""; }},
        {"impossible input", 2, [](CalcData& d) { d.din.distanceEg.TransmitterPower = "-1"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.name);
        test::TempWorkDir dir;
        CalcData data = ExampleData();
        test::RecordingMessages messages;
        TransferLog log;
        Calculate(c.kind, data, log.transfer(), messages);
        const std::string report = test::ReadBytes("ergebnis.txt");
        const std::string sheet = test::ReadBytes("datblatt.txt");
        const SheetDistances rows = data.sheet;
        // The first, valid run must have written a report for the comparison to mean anything.
        ASSERT_FALSE(report.empty());

        c.refuse(data);
        Calculate(c.kind, data, log.transfer(), messages);
        EXPECT_FALSE(messages.shown.empty());
        // A refused run still takes the inputs and hands them back, so the log grows to four
        // events.
        EXPECT_EQ(log.events, (std::vector<std::string>{"get", "set", "get", "set"}));
        EXPECT_EQ(test::ReadBytes("ergebnis.txt"), report);
        EXPECT_EQ(test::ReadBytes("datblatt.txt"), sheet);
        // The data sheet's persons' row keeps its earlier value.
        EXPECT_EQ(data.sheet.SheetDistance61, rows.SheetDistance61);
    }
}

// A band without a limit for the protection kind has no result: the report shows the
// dash, neither 0.00 nor what an earlier calculation left.
TEST(CalculateByKind, ABandWithoutALimitReportsTheDash) {
    struct Case {
        const char* name;
        int kind;
        std::function<void(CalcData&)> change;
        std::string line;
    };
    const Case cases[] = {
        {"persons", 6, [](CalcData& d) { d.limits.tables.E_PS[4] = 0; },
         "     Errechneter Sicherheitsabstand / m: ------"},
        {"pacemaker wearers below 50 MHz", 6,
         [](CalcData& d) {
             d.vfg.distance.Protection = 1;
             d.vfg.distance.Mode = 4;
         },
         "     Errechneter Sicherheitsabstand / m: ------"},
        {"persons", 9, [](CalcData& d) { d.limits.tables.E_PS[4] = 0; },
         "     Senderleistung / W................: ------"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.name);
        test::TempWorkDir dir;
        // A second run after the change must overwrite the first run's result with the dash.
        CalcData data = ExampleData();  // E_HSM is 0 on every band
        test::RecordingMessages messages;
        TransferLog log;
        Calculate(c.kind, data, log.transfer(), messages);
        c.change(data);
        Calculate(c.kind, data, log.transfer(), messages);
        EXPECT_NE(test::ReadBytes("ergebnis.txt").find(Utf8ToCp437(c.line) + "\r\n"),
                  std::string::npos);
    }
}

TEST(CalculateByKind, AnUnknownKindOnlyShowsTheInvalidDialogBox) {
    test::TempWorkDir dir;
    CalcData data = ExampleData();
    test::RecordingMessages messages;
    TransferLog log;
    // A null row with an empty title: no transfer and no file, only the message box.
    CalculateByKind(nullptr, "", data, log.transfer(), messages, FixedClock());
    EXPECT_TRUE(log.events.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].lines,
              (std::vector<std::string>{"", "Ungültiger Dialog!!!", "", ""}));
    EXPECT_FALSE(std::filesystem::exists("ergebnis.txt"));
}

TEST(CalculateByKind, SaysSoWhenTheResultFileCannotBeWritten) {
    test::TempWorkDir dir;
    // A directory under the report's name makes writing it fail.
    std::filesystem::create_directory("ergebnis.txt");
    CalcData data = ExampleData();
    test::RecordingMessages messages;
    TransferLog log;
    Calculate(6, data, log.transfer(), messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The failure shows as one error message box.
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.shown[0].lines, (std::vector<std::string>{"", "Fehler beim Schreiben",
                                                                 "der Datei ergebnis.txt!", ""}));
    // The data sheet is still written.
    EXPECT_TRUE(std::filesystem::exists("datblatt.txt"));
}

TEST(ResetByKind, ShowsTheMessageFirstThenLoadsTheExample) {
    CalcData data = ExampleData();
    data.din.distanceEg.FieldStrength = "99";
    data.din.distanceEg.SafetyDistance = "12";
    test::RecordingMessages messages;
    TransferLog log;
    // Kind 2's reset.
    ResetByKind(Row(2), data, log.transfer(), messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].lines,
              (std::vector<std::string>{"Alle Eingabefelder werden", "mit einem Beispiel",
                                        "initialisiert!", ""}));
    // Only "set": the reset loads the example into the dialog without reading it first, after the
    // message.
    EXPECT_EQ(log.events, (std::vector<std::string>{"set"}));
    EXPECT_EQ(data.din.distanceEg.FieldStrength, "10");
    // The example brings the field strength back to 10 and empties the result.
    EXPECT_EQ(data.din.distanceEg.SafetyDistance, "");
}

}  // namespace
}  // namespace sora
