/*
 * Tests the DIN report text. DinResultLines builds the report lines for a kind's key from a
 * DinQuantities, and WriteDinResultText writes them to ergebnis.txt in the current directory. Each
 * test calculates a kind's example through CalculateDin, sometimes after editing the records, and
 * compares the lines with expected text. The file tests run inside a temporary work directory and
 * compare the written bytes with fixture files.
 */
#include "din0848/din_result_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "din0848/din_calc.h"
#include "din0848/din_examples.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace sora {
namespace {

// The separator that frames every report; for an unknown key the report is only a blank line and
// two of these.
const std::string kSeparator =
    "     ----------------------------------------------------------------";

// Reads a fixture byte for byte from the directory named by SORA_FIXTURES_DIR.
std::string Fixture(const std::string& name) {
    return test::ReadBytes(std::filesystem::path(SORA_FIXTURES_DIR) / name);
}

// The example values of the kind, calculated, with the records changed by edit first.
template <typename Edit>
DinQuantities CalculatedExample(int kind, Edit edit) {
    DinRecords records;
    // Only the kind's own example is set; the other records keep their defaults.
    SetExampleValues(kind, records);
    edit(records);
    DinQuantities q;
    test::RecordingMessages messages;
    // Messages are recorded and then dropped, because some tests feed input that stops the
    // calculation and still want the quantities converted up to that point.
    CalculateDin(kind, records, q, messages);
    return q;
}

DinQuantities CalculatedExample(int kind) {
    return CalculatedExample(kind, [](DinRecords&) {});
}

TEST(WriteDinResultText, WritesTheSafetyDistanceReportsByteForByte) {
    test::TempWorkDir dir;
    // 0 means the write succeeded.
    ASSERT_EQ(WriteDinResultText("P_10_1", CalculatedExample(1)), 0);
    EXPECT_EQ(test::ReadBytes("ergebnis.txt"), Fixture("din_distance_ergebnis.txt"));

    // The file holds the last report only.
    ASSERT_EQ(WriteDinResultText("P_10_2", CalculatedExample(2)), 0);
    EXPECT_EQ(test::ReadBytes("ergebnis.txt"), Fixture("din_distance_eg_ergebnis.txt"));
}

TEST(DinResultLines, LeavesTheDecibelLinesOutOfTheMaxPowerReport) {
    // The kind 4 report lists the gain in dB, over isotropic and over a dipole, then the cable
    // loss, with no decibel lines for the powers.
    EXPECT_EQ(DinResultLines("P_10_4", CalculatedExample(4)),
              (std::vector<std::string>{
                  " ",
                  kSeparator,
                  "      Max. Senderleistung / DIN VDE 0848",
                  kSeparator,
                  "      Betriebsfrequenz / MHz          :  14.00",
                  "      Abstand von der Sendeantenne /m :   5.00",
                  "      Antennengewinn  dB              :   3.00",
                  "      Antennengewinn über isotrop     :   3.00",
                  "      Antennengewinn über Dipol       :   0.85",
                  "      Kabeldämpfung                   :   1.00",
                  "      Isotrop (0) oder Dipol (1)      :      0",
                  "      Max.Sender-Ausgangsleistung /W  : 397.63",
                  "      Strahlungsleistung (W):         : 630.21",
                  kSeparator,
              }));
}

TEST(DinResultLines, ShowsWhatWasConvertedWhenAnInputIsMissing) {
    // The missing frequency stops kind 1, so only the converted inputs are nonzero. The power 1000
    // widens its field to "1000.00" rather than being cut. Gain reference 1 shows in the
    // isotropic-or-dipole line.
    const DinQuantities q = CalculatedExample(1, [](DinRecords& r) {
        r.distance.Frequency = "";
        r.distance.TransmitterPower = "1000";  // wider than the field of 6
        r.distance.GainReference = 1;
    });
    EXPECT_EQ(DinResultLines("P_10_1", q), (std::vector<std::string>{
                                               " ",
                                               kSeparator,
                                               "      Sicherheitsabstand nach DIN VDE 0848",
                                               kSeparator,
                                               "      Betriebsfrequenz / MHz          :   0.00",
                                               "      Ausgangsleistung des Senders / W: 1000.00",
                                               "      Leistung am Antenneneingang / W :   0.00",
                                               "      Antennengewinn  dB              :   7.70",
                                               "      Antennengewinn über isotrop     :   0.00",
                                               "      Antennengewinn über Dipol       :   0.00",
                                               "      Kabeldämpfung                   :   0.78",
                                               "      Isotrop (0) oder Dipol (1)      :      1",
                                               "      Sicherheitsabstand / m          :   0.00",
                                               "      Ersatzfeldstärke (V/m):         :   0.00",
                                               "      Strahlungsleistung (W):         :   0.00",
                                               "      Feldstärke in Sich.abstand (V/m):   0.00",
                                               "      H Feld in Sich.abstand in A/m...:   0.00",
                                               kSeparator,
                                           }));
}

TEST(DinResultLines, TakesTheDecimalLogarithmWithItsOwnConstant) {
    DinQuantities q;
    q.PS = 1001.16;  // 10 lg PS is 30.00503; with ln 10 taken as 2.30259 it is 30.00497
    const std::vector<std::string> lines = DinResultLines("P_10_3", q);
    ASSERT_GE(lines.size(), 3u);
    // The dBW and dBm lines are the third and second from last, just above the closing separator.
    EXPECT_EQ(lines[lines.size() - 3], "      Strahlungsleistung (dBW):       :  30.00");
    EXPECT_EQ(lines[lines.size() - 2], "      Strahlungsleistung (dBm):       :  60.00");
}

TEST(DinResultLines, WritesOnlyTheFrameForAnUnknownKey) {
    // An unknown key still gets the blank line and the frame, but no content lines.
    EXPECT_EQ(DinResultLines("P_10_6", CalculatedExample(1)),
              (std::vector<std::string>{" ", kSeparator, kSeparator}));
}

TEST(WriteDinResultText, ReturnsTheErrorWhenTheFileCannotBeWritten) {
    test::TempWorkDir dir;
    // A directory named ergebnis.txt makes the write fail; the function returns the errno value
    // EISDIR instead of 0.
    std::filesystem::create_directory("ergebnis.txt");
    EXPECT_EQ(WriteDinResultText("P_10_1", CalculatedExample(1)), EISDIR);
}

}  // namespace
}  // namespace sora
