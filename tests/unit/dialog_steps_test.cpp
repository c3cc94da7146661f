#include "app/dialog_steps.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/dialog_kinds.h"
#include "platform/cp437.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace sora {
namespace {

class FixedClock final : public Clock {
  public:
    DateTime Now() const override { return {2026, 3, 7, 12, 0, 0}; }
};

// Records the order of the dialog's data transfers among the messages shown.
struct TransferLog {
    std::vector<std::string> events;
    DialogTransfer transfer() {
        return {[this] { events.push_back("get"); }, [this] { events.push_back("set"); }};
    }
};

const DialogKindRow* Row(int kind) { return FindDialogKind(static_cast<DialogKind>(kind)); }

// What the dialog of the kind does on "~R~echnen".
void Calculate(int kind, CalcData& data, const DialogTransfer& transfer, UserMessages& messages) {
    CalculateByKind(Row(kind), Row(kind)->frame().title, data, transfer, messages, FixedClock());
}

CalcData ExampleData() {
    CalcData data;
    ResetAllDialogs(data);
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

        EXPECT_EQ(log.events, (std::vector<std::string>{"get", "set"}));
        EXPECT_TRUE(messages.shown.empty());
        const std::string result = c.kind == 1   ? data.din.distance.SafetyDistance
                                   : c.kind == 5 ? data.din.maxPowerEg.MaxPower
                                   : c.kind == 6 ? data.vfg.distance.SafetyDistance
                                                 : data.vfg.maxPower.MaxPower;
        EXPECT_EQ(result, c.resultField);
        EXPECT_NE(test::ReadBytes("ergebnis.txt").find(Utf8ToCp437(c.reportLine) + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(std::filesystem::exists("datblatt.txt"), c.dataSheet);
    }
}

TEST(CalculateByKind, AnUnknownKindOnlyShowsTheInvalidDialogBox) {
    test::TempWorkDir dir;
    CalcData data = ExampleData();
    test::RecordingMessages messages;
    TransferLog log;
    CalculateByKind(nullptr, "", data, log.transfer(), messages, FixedClock());
    EXPECT_TRUE(log.events.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].lines,
              (std::vector<std::string>{"", "Ungültiger Dialog!!!", "", ""}));
    EXPECT_FALSE(std::filesystem::exists("ergebnis.txt"));
}

TEST(CalculateByKind, SaysSoWhenTheResultFileCannotBeWritten) {
    test::TempWorkDir dir;
    std::filesystem::create_directory("ergebnis.txt");
    CalcData data = ExampleData();
    test::RecordingMessages messages;
    TransferLog log;
    Calculate(6, data, log.transfer(), messages);
    ASSERT_EQ(messages.shown.size(), 1u);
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
    ResetByKind(Row(2), data, log.transfer(), messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].lines,
              (std::vector<std::string>{"Alle Eingabefelder werden", "mit einem Beispiel",
                                        "initialisiert!", ""}));
    EXPECT_EQ(log.events, (std::vector<std::string>{"set"}));
    EXPECT_EQ(data.din.distanceEg.FieldStrength, "10");
    EXPECT_EQ(data.din.distanceEg.SafetyDistance, "");
}

}  // namespace
}  // namespace sora
