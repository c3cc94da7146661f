/*
 * Tests the data sheet datblatt.txt that a Vfg. 306/97 distance calculation fills. CentreText
 * makes the 20-character cells. The fixture runs ResetVfgDialogs, then CalculateVfgDistance, then
 * WriteDataSheet or DataSheetLines, and compares whole files with fixtures or single distance
 * cells. There is one row for persons and one for pacemaker wearers.
 */
#include "report/data_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "report/vfg_reset.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "support/vfg_test_limits.h"
#include "vfg30697/vfg_calc.h"

namespace sora {
namespace {

std::string Fixture(const std::string& name) {
    return test::ReadBytes(std::filesystem::path(SORA_FIXTURES_DIR) / "reports" / name);
}

TEST(CentreText, CentresInTwentyCharactersWithTheOddBlankOnTheRight) {
    struct Case {
        std::string text, cell;
    };
    // "  100" keeps its own blanks: 5 characters leave 15, so 7 go on the left and 8 on the right.
    // "Dämpfung" counts 8 characters, not bytes. A text longer than 20 keeps its first 20.
    static const Case cases[] = {
        {"", "                    "},         {"------", "       ------       "},
        {"  100", "         100        "},    {"144.000 - 146.000", " 144.000 - 146.000  "},
        {"Dämpfung", "      Dämpfung      "}, {"12345678901234567890123", "12345678901234567890"},
    };
    for (const auto& c : cases) EXPECT_EQ(CentreText(c.text), c.cell) << c.text;
}

class DataSheetTest : public ::testing::Test {
  protected:
    // Before each test, loads the example inputs and blanks both distance rows.
    void SetUp() override { ResetVfgDialogs(state_, sheet_); }

    void Calculate() { CalculateVfgDistance(state_, limits_, messages_); }
    std::vector<std::string> Lines() {
        return DataSheetLines(state_.quantities, state_.distance, sheet_);
    }

    // Each test works in its own temporary directory, where the sheet file is written.
    test::TempWorkDir dir_;
    BandLimits limits_ = test::VfgTestLimits();
    test::RecordingMessages messages_;
    VfgState state_;
    SheetDistances sheet_;
};

TEST_F(DataSheetTest, FillsOneDistanceRowPerProtectionKind) {
    Calculate();
    ASSERT_EQ(WriteDataSheet(state_.quantities, state_.distance, sheet_), 0);
    EXPECT_EQ(test::ReadBytes("datblatt.txt"), Fixture("datblatt_persons.txt"));

    // Pacemaker wearers on 2 m ("------") keep the row for persons.
    state_.distance.Band = 9;
    state_.distance.Protection = 1;
    state_.distance.Mode = 4;
    state_.distance.CableLength = "20";
    Calculate();
    ASSERT_EQ(WriteDataSheet(state_.quantities, state_.distance, sheet_), 0);
    EXPECT_EQ(test::ReadBytes("datblatt.txt"), Fixture("datblatt_both_rows.txt"));

    // A further calculation for persons replaces only its own row.
    state_.distance.Band = 4;
    state_.distance.Protection = 0;
    state_.distance.Mode = 1;
    state_.distance.CableLength = "25";
    state_.distance.TransmitterPower = "400";  // twice the distance
    Calculate();
    auto lines = Lines();
    // The last 23 bytes are the 20-character cell plus the three-byte UTF-8 "│". 400 W against the
    // first run's 100 W doubles the persons' distance.
    EXPECT_EQ(lines[40].substr(lines[40].size() - 23), "       6.248        │");
    EXPECT_EQ(lines[43].substr(lines[43].size() - 23), "       ------       │");

    // A calculation stopped at a bad field blanks its row; a reset blanks both.
    state_.distance.TransmitterPower = "x";
    Calculate();
    lines = Lines();
    // The persons' row is blank, not the old 6.248.
    EXPECT_EQ(lines[40].substr(lines[40].size() - 23), "                    │");
    ResetVfgDialogs(state_, sheet_);
    EXPECT_EQ(sheet_.SheetDistance61, "");
    EXPECT_EQ(sheet_.SheetDistance62, "");
    EXPECT_EQ(state_.distance.TransmitterPower, "100");
    EXPECT_EQ(state_.distance.SafetyDistance, "");
    EXPECT_EQ(state_.maxPower.MaxPower, "");
}

TEST(WriteDataSheetNotice, ReplacesTheFormWithTheTwoLineNotice) {
    test::TempWorkDir dir;
    // Nine empty CRLF lines, then the two-line notice.
    ASSERT_EQ(WriteDataSheetNotice(), 0);
    EXPECT_EQ(test::ReadBytes("datblatt.txt"),
              "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
              "        Bei der Auswahl von >Maximale Sendeleistung nach Vfg. 306/97<\r\n"
              "                    wird kein Datenblatt angelegt!!!\r\n");
}

}  // namespace
}  // namespace sora
