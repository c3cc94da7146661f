/*
 * Checks the plain-text result report at three levels. DateText is checked against a fixed clock.
 * WriteVfgResultText is checked by writing ergebnis.txt into the working directory and comparing
 * it byte for byte with stored fixtures. VfgResultTextLines is checked line by line to see how
 * band and protection choose the limit and distance lines. Each writing test runs in its own
 * temporary working directory, so the relative file name lands there and not beside other runs.
 */
#include "report/vfg_result_text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fixed_clock.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "support/vfg_test_limits.h"
#include "vfg30697/vfg_calc.h"
#include "vfg30697/vfg_record_ops.h"

namespace sora {
namespace {

const std::string kDistanceTitle = "Sicherheitsabstand nach Vfg. 306/97";

// The fixture is read as raw bytes, so encoding and line endings take part in the comparison.
std::string Fixture(const std::string& name) {
    return test::ReadBytes(std::filesystem::path(SORA_FIXTURES_DIR) / "reports" / name);
}

TEST(DateText, GivesTheDayTwoCharactersAndTheGermanMonth) {
    struct Case {
        DateTime date;
        std::string text;
    };
    // The day is padded to two characters with a leading space, so 7 gives " 7". Some months are
    // abbreviated with a dot (Dez., Sept.) and others are written in full (März, Mai, April).
    static const Case cases[] = {
        {{2025, 3, 7}, " 7.März 2025"},   {{2024, 12, 24}, "24.Dez. 2024"},
        {{2023, 9, 10}, "10.Sept. 2023"}, {{2026, 5, 1}, " 1.Mai 2026"},
        {{2025, 4, 30}, "30.April 2025"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateText(test::FixedClock(c.date)), c.text);
    }
}

TEST(WriteVfgResultText, WritesTheDistanceReportsByteForByte) {
    test::TempWorkDir dir;
    const test::FixedClock clock({2025, 3, 7});
    const BandLimits limits = test::VfgTestLimits();
    test::RecordingMessages messages;
    VfgState state;
    // Both example sets are loaded into one state, but only the distance kind is calculated and
    // written here.
    SetExampleValues(kVfgDistanceKind, state);
    SetExampleValues(kVfgMaxPowerKind, state);

    // The fixture holds the report after this calculation, so it must run before the writer.
    CalculateVfgDistance(state, limits, messages);
    ASSERT_EQ(WriteVfgResultText(kDistanceTitle, kVfgDistanceKind, state, clock), 0);
    EXPECT_EQ(test::ReadBytes("ergebnis.txt"), Fixture("ergebnis_distance_persons.txt"));

    // Pacemaker wearers on 2 m: no limit, three notes instead of a distance.
    state.distance.Band = 9;
    // Only these four fields change and the state is recalculated, so every other example value
    // carries over into the second report.
    state.distance.Protection = 1;
    state.distance.Mode = 4;
    state.distance.CableLength = "20";
    CalculateVfgDistance(state, limits, messages);
    ASSERT_EQ(WriteVfgResultText(kDistanceTitle, kVfgDistanceKind, state, clock), 0);
    EXPECT_EQ(test::ReadBytes("ergebnis.txt"), Fixture("ergebnis_distance_no_hsm.txt"));
}

TEST(VfgResultTextLines, ChoosesTheLimitLineByBandAndProtection) {
    struct Case {
        std::uint16_t band, protection;
        double limit;
        std::size_t lineCount;
        std::string limitLine;
        std::string distanceLine;
    };
    static const Case cases[] = {
        {9, 0, 27.5, 26, "     Personenschutzgrenzwert in V/m....:  27.50",
         "     Errechneter Sicherheitsabstand / m:   3.12"},
        {4, 1, 7.3, 26, "     HSM-Grenzwert in V/m..............:  7.30",
         "     Errechneter Sicherheitsabstand / m:   3.12"},
        {10, 1, 0, 29, "     HSM-Grenzwert in V/m..............:  ------",
         "     Errechneter Sicherheitsabstand / m: "},
        // No limit for persons on the band: no distance either.
        {4, 0, 0, 26, "     Personenschutzgrenzwert in V/m....:  ",
         "     Errechneter Sicherheitsabstand / m: ------"},
    };
    VfgQuantities q;
    q.Distance = 3.124;
    q.EIRP = 1234.5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limitLine);
        q.AppliedLimit = c.limit;
        const auto lines =
            VfgResultTextLines("T", kVfgDistanceKind, q, c.band, c.protection, " 7.März 2025");
        ASSERT_EQ(lines.size(), c.lineCount);
        EXPECT_EQ(lines[16], c.limitLine);
        EXPECT_EQ(lines[20], "     EIRP / W..........................: 1234.50");
        EXPECT_EQ(lines[21], c.distanceLine);
    }
}

TEST(WriteVfgResultText, ReturnsTheErrorWhenTheFileCannotBeWritten) {
    test::TempWorkDir dir;
    // A directory named ergebnis.txt stands where the report file would go, so writing it must
    // fail and give a nonzero result.
    std::filesystem::create_directory("ergebnis.txt");
    EXPECT_NE(WriteVfgResultText("T", kVfgMaxPowerKind, VfgState{}, test::FixedClock({})), 0);
}

}  // namespace
}  // namespace sora
