/*
 * Checks FillLimitRecords and ApplyLimitChange. FillLimitRecords copies the loaded limit texts
 * into the pacemaker and persons records. ApplyLimitChange takes the texts of one record into the
 * limits in memory and saves them to grenzw.txt. Started writes the shipped limits file into the
 * current directory, loads it and fills both records, so each test creates its TempWorkDir before
 * Started.
 */
#include "vfg30697/limit_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/limits_file_fixture.h"
#include "support/recording_messages.h"
#include "vfg30697/limits_file.h"

namespace sora {
namespace {

namespace fs = std::filesystem;

// The program's state after start-up in a directory with the shipped limits file.
struct Started {
    Started() {
        test::WriteBytes("grenzw.txt", test::ShippedLimitsBytes());
        std::ostringstream console;
        EXPECT_EQ(LoadLimits(limits, console), 0);
        FillLimitRecords(limits.texts, hsm, ps);
    }
    BandLimits limits;
    HsmLimitRecord hsm;
    PsLimitRecord ps;
};

TEST(FillLimitRecords, TakesTheLimitTextsCutTo15Characters) {
    LimitTexts texts;
    // Texts are cut to 15 characters, not bytes, so "Dämpfung" and the first seven box characters
    // remain.
    texts.PsLimitText[Band160m] = "1234567890.12345678";
    texts.PsLimitText[Band80m] = "Dämpfung─────────";
    texts.HsmLimitText[Band2m] = "───────";
    HsmLimitRecord hsm;
    PsLimitRecord ps;
    FillLimitRecords(texts, hsm, ps);
    EXPECT_EQ(ps.LimitText[Band160m], "1234567890.1234");
    EXPECT_EQ(ps.LimitText[Band80m], "Dämpfung───────");
    EXPECT_EQ(hsm.LimitText[Band2m], "───────");
    // A band without a text gets an empty one.
    EXPECT_EQ(hsm.LimitText[Band160m], "");
}

// The other bands go through unchanged, the marks of the bands without a pacemaker limit
// included.
TEST(ApplyLimitChange, SavesAChangedPacemakerLimitByteForByte) {
    test::TempWorkDir dir;
    Started program;
    // The entered text keeps its spaces in the record, while the limits store it trimmed.
    program.hsm.LimitText[Band20m] = "  7.3 ";
    test::RecordingMessages messages;
    ApplyLimitChange(program.hsm, program.limits, messages);

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(test::ReadBytes("grenzw.txt"),
              test::ReadBytes(SORA_FIXTURES_DIR "/limits/grenzw_20m_hsm_7.3.txt"));
    EXPECT_FALSE(fs::exists("grenzw.tmp"));
    EXPECT_EQ(program.limits.texts.HsmLimitText[Band20m], "7.3");
    EXPECT_DOUBLE_EQ(program.limits.tables.E_HSM[Band20m], 7.3);
    // The 2-m band has no pacemaker limit and stays 0, and the persons limit of 20 m is untouched.
    EXPECT_DOUBLE_EQ(program.limits.tables.E_HSM[Band2m], 0);
    EXPECT_DOUBLE_EQ(program.limits.tables.E_PS[Band20m], 27.5);
    EXPECT_EQ(program.hsm.LimitText[Band20m], "  7.3 ");
}

// The limits take the entered values at once; only the file keeps the old ones.
TEST(ApplyLimitChange, KeepsTheFileWhenATextIsNotANumberOrTheFileCannotBeWritten) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        bool pacemaker;
        const char* text;  // for the 30-m band
        bool tempIsADirectory;
        MessageKind kind;
        Lines lines;
        double value;  // the 30-m limit in memory afterwards
    };
    // A rejected text leaves 0 for its band. The warning shows the input without its leading space
    // and the 1-based position of the first wrong character, so " 1,5" fails at 2. When the file
    // step fails, 30 is already in memory.
    static const Case cases[] = {
        {"pacemaker limit abc", true, "abc", false, MessageKind::Warning,
         Lines{"Falsche Eingabe!!!", "Eingabe: abc", "an Stelle 1 fehlerhaft!"}, 0},
        {"persons limit 1,5", false, " 1,5", false, MessageKind::Warning,
         Lines{"Falsche Eingabe!!!", "Eingabe: 1,5", "an Stelle 2 fehlerhaft!"}, 0},
        {"grenzw.tmp cannot be created", false, "30", true, MessageKind::Error,
         Lines{"", "Fehler beim Schreiben", "der Grenzwertdatei!", ""}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempWorkDir dir;
        Started program;
        const std::string oldBytes = test::ReadBytes("grenzw.txt");
        if (c.tempIsADirectory) fs::create_directory("grenzw.tmp");
        program.hsm.LimitText[Band40m] = "9.9";
        program.ps.LimitText[Band40m] = "40";
        test::RecordingMessages messages;
        if (c.pacemaker) {
            program.hsm.LimitText[Band30m] = c.text;
            ApplyLimitChange(program.hsm, program.limits, messages);
        } else {
            program.ps.LimitText[Band30m] = c.text;
            ApplyLimitChange(program.ps, program.limits, messages);
        }

        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, c.kind);
        EXPECT_EQ(messages.shown[0].lines, c.lines);
        EXPECT_EQ(test::ReadBytes("grenzw.txt"), oldBytes);
        EXPECT_FALSE(fs::is_regular_file("grenzw.tmp"));
        const auto& values = c.pacemaker ? program.limits.tables.E_HSM : program.limits.tables.E_PS;
        EXPECT_DOUBLE_EQ(values[Band30m], c.value);
        // The 40-m band comes before the 30-m band, so its entered value is taken even when 30 m
        // is rejected.
        EXPECT_DOUBLE_EQ(values[Band40m], c.pacemaker ? 9.9 : 40);
    }
}

}  // namespace
}  // namespace sora
