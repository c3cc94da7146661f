/*
 * Checks LoadLimits and SaveLimits on grenzw.txt in the current directory. Loading reads the band
 * lines of a file in code page 437 or UTF-8 with CRLF or LF ends, and reads only a bounded part of
 * a huge file. Each field that is no number is written to the console stream and its limit stays
 * 0; an unreadable file gives an error number. Saving rewrites the band lines with seven-character
 * fields through grenzw.tmp. After any failed step the old file stays, no temporary file remains
 * and one message is shown.
 */
#include "vfg30697/limits_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "support/limits_file_fixture.h"
#include "support/recording_messages.h"
#include "support/small_disk.h"

namespace sora {
namespace {

namespace fs = std::filesystem;
using test::BandLine;
using Lines = std::vector<std::string>;

// These are the four lines of the error box that every failed file step shows, the empty first and
// last ones included.
const Lines kWriteError = {"", "Fehler beim Schreiben", "der Grenzwertdatei!", ""};
// Seven box characters stand for a band without such a limit; they read as 0 without an error
// report.
constexpr char kNone[] = "───────";

struct Loaded {
    int result;
    std::string console;
    BandLimits limits;
};

// Runs LoadLimits with a string stream as console, so a test can compare the printed reports.
Loaded Load() {
    Loaded loaded{};
    std::ostringstream console;
    loaded.result = LoadLimits(loaded.limits, console);
    loaded.console = console.str();
    return loaded;
}

// Compares every loaded field, texts as well as numbers.
void ExpectSameLimits(const BandLimits& actual, const BandLimits& expected) {
    EXPECT_EQ(actual.tables.E_PS, expected.tables.E_PS);
    EXPECT_EQ(actual.tables.E_HSM, expected.tables.E_HSM);
    EXPECT_EQ(actual.texts.PsLimitText, expected.texts.PsLimitText);
    EXPECT_EQ(actual.texts.HsmLimitText, expected.texts.HsmLimitText);
    EXPECT_EQ(actual.FrequencyText, expected.FrequencyText);
    EXPECT_EQ(actual.BandLabel, expected.BandLabel);
}

TEST(LoadLimits, ReadsEveryBandOfTheShippedFile) {
    struct Band {
        const char* frequency;
        const char* label;
        const char* psText;
        double ps;
        const char* hsmText;
        double hsm;
    };
    // Labels keep their padding, frequencies are trimmed, and each text is kept as written next to
    // its value. The pacemaker column of the bands from 2 m up holds kNone and reads as 0.
    static const Band bands[kBandCount] = {
        {"1.810 - 1.890", "160 m  ", "145.5", 145.5, "15.11", 15.11},
        {"3.500 - 3.800", " 80 m  ", "72.37", 72.37, "10.43", 10.43},
        {"7.000 - 7.100", " 40 m  ", "38.73", 38.73, "9.34", 9.34},
        {"10.100 - 10.150", " 30 m  ", "27.5", 27.5, "8.70", 8.70},
        {"14.000 - 14.350", " 20 m  ", "27.5", 27.5, "6.56", 6.56},
        {"18.068 - 18.168", " 17 m  ", "27.5", 27.5, "5.40", 5.40},
        {"21.000 - 21.450", " 15 m  ", "27.5", 27.5, "4.51", 4.51},
        {"24.890 - 24.990", " 12 m  ", "27.5", 27.5, "3.59", 3.59},
        {"28.000 - 29.700", " 10 m  ", "27.5", 27.5, "2.76", 2.76},
        {"144 - 146", "  2 m  ", "27.5", 27.5, kNone, 0},
        {"430 - 440", " 70 cm ", "28.41", 28.41, kNone, 0},
        {"1240 - 1300", " 23 cm ", "48.24", 48.24, kNone, 0},
    };
    test::TempWorkDir dir;
    test::WriteBytes("grenzw.txt", test::ShippedLimitsBytes());
    const Loaded loaded = Load();
    EXPECT_EQ(loaded.result, 0);
    // A sound file prints nothing.
    EXPECT_EQ(loaded.console, "");
    for (int band = 0; band < kBandCount; ++band) {
        SCOPED_TRACE(band);
        const Band& want = bands[band];
        EXPECT_EQ(loaded.limits.FrequencyText[band], want.frequency);
        EXPECT_EQ(loaded.limits.BandLabel[band], want.label);
        EXPECT_EQ(loaded.limits.texts.PsLimitText[band], want.psText);
        EXPECT_EQ(loaded.limits.texts.HsmLimitText[band], want.hsmText);
        EXPECT_DOUBLE_EQ(loaded.limits.tables.E_PS[band], want.ps);
        EXPECT_DOUBLE_EQ(loaded.limits.tables.E_HSM[band], want.hsm);
    }
}

TEST(LoadLimits, ReportsEachFieldThatIsNotANumberAndGoesOn) {
    struct Case {
        std::string line;  // the 20-m band line
        std::string console;
        double ps;
        double hsm;
    };
    // Each report names the field between > and <, Code1 for the persons column and Code2 for the
    // pacemaker column, with a 1-based position. The comma of "27,5" is at 3, "abc" fails at 1 and
    // "1E50" reports 5, one past its end. A line that ends after its label misses both fields. A
    // kNone field reads as 0 without a report, text after the last bar is ignored, "2.5e1" reads
    // as 25, and ESC prints as ^[.
    static const Case cases[] = {
        {"  14.000 - 14.350    20 m  │   27,5│   6.56│", "Fehler: >27,5< Code1:  3\n", 0, 6.56},
        {"  14.000 - 14.350    20 m  │       │   6.56│", "Fehler: > < Code1:  2\n", 0, 6.56},
        {"  14.000 - 14.350    20 m  │   27.5│    abc│", "Fehler: >abc< Code2:  1\n", 27.5, 0},
        {"  14.000 - 14.350    20 m  │   27.5│   1E50│", "Fehler: >1E50< Code2:  5\n", 27.5, 0},
        {"  14.000 - 14.350    20 m  ", "Fehler: >< Code1:  1\nFehler: >< Code2:  1\n", 0, 0},
        {"  14.000 - 14.350    20 m  │───────│ 2.5e1 │ Kommentar", "", 0, 25},
        {"  14.000 - 14.350    20 m  │  \x1B[31m│   6.56│", "Fehler: >^[[31m< Code1:  1\n", 0,
         6.56},
    };
    test::TempWorkDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Lines lines = test::ShippedLimitsLines();
        lines[BandLine(Band20m)] = c.line;
        test::WriteLimitsFile(lines);
        const Loaded loaded = Load();
        // Bad fields do not fail the load; only the 20-m values change and 17 m keeps its value.
        EXPECT_EQ(loaded.result, 0);
        EXPECT_EQ(loaded.console, c.console);
        EXPECT_DOUBLE_EQ(loaded.limits.tables.E_PS[Band20m], c.ps);
        EXPECT_DOUBLE_EQ(loaded.limits.tables.E_HSM[Band20m], c.hsm);
        EXPECT_DOUBLE_EQ(loaded.limits.tables.E_PS[Band17m], 27.5);
    }
}

TEST(LoadLimits, ReadsAUtf8FileAndLfLineEndsLikeTheShippedFile) {
    test::TempWorkDir dir;
    const std::string shipped = test::ShippedLimitsBytes();
    test::WriteBytes("grenzw.txt", shipped);
    const Loaded expected = Load();

    std::string lfOnly = shipped;
    // Removing every CR gives the LF-only variant.
    lfOnly.erase(std::remove(lfOnly.begin(), lfOnly.end(), '\r'), lfOnly.end());
    // Each variant must give the same limits as the shipped file and print nothing.
    for (const std::string& bytes : {Cp437ToUtf8(shipped), lfOnly, Cp437ToUtf8(lfOnly)}) {
        test::WriteBytes("grenzw.txt", bytes);
        const Loaded loaded = Load();
        EXPECT_EQ(loaded.result, 0);
        EXPECT_EQ(loaded.console, "");
        ExpectSameLimits(loaded.limits, expected.limits);
    }
}

// Band lines that are missing read as empty lines: every limit of them is reported.
TEST(LoadLimits, ReportsTheBandsOfAFileThatEndsEarly) {
    test::TempWorkDir dir;
    Lines lines = test::ShippedLimitsLines();
    // Keeps only the lines before the 40-m band line, so the ten bands from 40 m to 23 cm each
    // report both fields in band order.
    lines.resize(BandLine(Band40m));
    test::WriteLimitsFile(lines);

    const Loaded loaded = Load();
    EXPECT_EQ(loaded.result, 0);
    std::string expected;
    for (int band = Band40m; band < kBandCount; ++band) {
        expected += "Fehler: >< Code1:  1\nFehler: >< Code2:  1\n";
    }
    EXPECT_EQ(loaded.console, expected);
    // Bands before the cut keep their values, while the missing ones keep an empty label and
    // limits of 0.
    EXPECT_DOUBLE_EQ(loaded.limits.tables.E_PS[Band80m], 72.37);
    EXPECT_EQ(loaded.limits.BandLabel[Band23cm], "");
    EXPECT_DOUBLE_EQ(loaded.limits.tables.E_PS[Band23cm], 0);
}

TEST(LoadLimits, ReturnsTheErrorNumberOfAMissingFile) {
    test::TempWorkDir dir;
    const Loaded loaded = Load();
    // The result is the error number of the failed read, here 2 for a missing file, and nothing is
    // printed.
    EXPECT_EQ(loaded.result, 2);
    EXPECT_EQ(loaded.console, "");
}

// Only the lines in use are read, each up to its first 4096 bytes: what follows them, or
// follows within a line, costs no memory; lines that do not end within the first MiB make
// the file unreadable (EFBIG), like a file that never ends.
TEST(LoadLimits, ReadsOnlyTheLinesInUseOfAHugeFile) {
    // 100 MiB; the one-second bound below shows that the loader does not read the whole file.
    constexpr std::uintmax_t k100MB = 100u << 20;
    struct Case {
        const char* name;
        void (*prepare)();
        int result;
    };
    // Bytes after the trailer and 5000 extra characters on each band line are never needed. A
    // first line that does not end within the first MiB, or an endless source without line ends,
    // gives EFBIG.
    static const Case cases[] = {
        {"100 MB after the trailer",
         [] {
             test::WriteBytes("grenzw.txt", test::ShippedLimitsBytes());
             fs::resize_file("grenzw.txt", k100MB);
         },
         0},
        {"band lines of 5000 characters",
         [] {
             Lines lines = test::ShippedLimitsLines();
             for (int band = 0; band < kBandCount; ++band) {
                 lines[BandLine(band)] += std::string(5000, 'x');
             }
             test::WriteLimitsFile(lines);
         },
         0},
        {"a header line of 100 MB",
         [] {
             test::WriteBytes("grenzw.txt", "Kopf");
             fs::resize_file("grenzw.txt", k100MB);
             std::ofstream(fs::path("grenzw.txt"), std::ios::binary | std::ios::app)
                 << "\r\n" + test::ShippedLimitsBytes();
         },
         EFBIG},
        {"a link to /dev/zero", [] { fs::create_symlink("/dev/zero", "grenzw.txt"); }, EFBIG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempWorkDir dir;
        c.prepare();
        const auto start = std::chrono::steady_clock::now();
        const Loaded loaded = Load();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(loaded.result, c.result);
        EXPECT_EQ(loaded.console, "");
        if (c.result == 0) {
            EXPECT_DOUBLE_EQ(loaded.limits.tables.E_PS[Band160m], 145.5);
            EXPECT_DOUBLE_EQ(loaded.limits.tables.E_HSM[Band10m], 2.76);
            EXPECT_EQ(loaded.limits.texts.PsLimitText[Band23cm], "48.24");
        }
    }
}

// Loads the shipped file, with extra lines after the trailer, as the program would.
BandLimits LoadShippedWithExtraLines() {
    // The two lines after the trailer are loaded past, and a save does not keep them.
    test::WriteBytes("grenzw.txt", test::ShippedLimitsBytes() + "Zeile 18\r\nZeile 19\r\n");
    Loaded loaded = Load();
    EXPECT_EQ(loaded.result, 0);
    return loaded.limits;
}

TEST(SaveLimits, RewritesAnUnchangedFileByteForByteWithoutTheLinesAfterTheTrailer) {
    test::TempWorkDir dir;
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "old file in UTF-8" : "old file in code page 437");
        BandLimits limits = LoadShippedWithExtraLines();
        // The second pass converts the file on disk to UTF-8 after loading, yet the save still
        // writes the shipped code page 437 bytes.
        if (utf8) test::WriteBytes("grenzw.txt", Cp437ToUtf8(test::ReadBytes("grenzw.txt")));
        const BandLimits before = limits;
        test::RecordingMessages messages;
        SaveLimits(limits, messages);
        EXPECT_TRUE(messages.shown.empty());
        // The lines after the trailer are gone and nothing else changes.
        EXPECT_EQ(test::ReadBytes("grenzw.txt"), test::ShippedLimitsBytes());
        EXPECT_FALSE(fs::exists("grenzw.tmp"));
        ExpectSameLimits(limits, before);
    }
}

TEST(SaveLimits, WritesTheFirstSevenCharactersRightAlignedAndConvertsThem) {
    struct Case {
        std::string text;
        std::string field;
        double value;
    };
    // A field is the first seven characters of the text, right-aligned: "27.500000" becomes
    // "27.5000", and "123456789" becomes "1234567", whose value 1234567 is taken from the cut
    // field. An empty text writes seven spaces and reads as 0, and kNone stays as it is.
    static const Case cases[] = {
        {"27.5", "   27.5", 27.5},
        {"27.500000", "27.5000", 27.5},
        {"123456789", "1234567", 1234567},
        {"", "       ", 0},
        {kNone, kNone, 0},
    };
    test::TempWorkDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BandLimits limits = LoadShippedWithExtraLines();
        limits.texts.PsLimitText[Band20m] = c.text;
        // -1 shows that saving converts the text again instead of keeping the old value.
        limits.tables.E_PS[Band20m] = -1;
        test::RecordingMessages messages;
        SaveLimits(limits, messages);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(ReadTextFile("grenzw.txt").lines[BandLine(Band20m)],
                  "  14.000 - 14.350    20 m  │" + c.field + "│   6.56│");
        EXPECT_DOUBLE_EQ(limits.tables.E_PS[Band20m], c.value);
        // The text in memory stays as entered, uncut.
        EXPECT_EQ(limits.texts.PsLimitText[Band20m], c.text);
    }
}

// The file keeps its old content and no "grenzw.tmp" is left, not even one from before;
// the limits in memory hold what was converted up to the rejected text.
TEST(SaveLimits, StopsAtTheFirstTextThatIsNotANumber) {
    struct Case {
        bool pacemaker;  // the rejected text is the E_HSM of the 30-m band, else its E_PS
        std::string text;
        Lines warning;
        double ps;
        double hsm;
    };
    // Bands are converted in order, and within a band the persons text before the pacemaker text,
    // so 40 m gets its file values back. At 30 m a rejected persons text leaves the pacemaker
    // value at 99, while a rejected pacemaker text follows a converted 27.5. The rejected value
    // becomes 0, and 20 m after it stays 99.
    static const Case cases[] = {
        {false, "abc", {"Falsche Eingabe!!!", "Eingabe: abc", "an Stelle 1 fehlerhaft!"}, 0, 99},
        {true, "1,5", {"Falsche Eingabe!!!", "Eingabe: 1,5", "an Stelle 2 fehlerhaft!"}, 27.5, 0},
    };
    test::TempWorkDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BandLimits limits = LoadShippedWithExtraLines();
        const std::string oldBytes = test::ReadBytes("grenzw.txt");
        // A grenzw.tmp left from before must be gone afterwards as well.
        test::WriteBytes("grenzw.tmp", "left over");
        (c.pacemaker ? limits.texts.HsmLimitText : limits.texts.PsLimitText)[Band30m] = c.text;
        // 99 marks each value the save did not reach.
        limits.tables.E_PS.fill(99);
        limits.tables.E_HSM.fill(99);

        test::RecordingMessages messages;
        SaveLimits(limits, messages);

        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(messages.shown[0].lines, c.warning);
        EXPECT_EQ(test::ReadBytes("grenzw.txt"), oldBytes);
        EXPECT_FALSE(fs::exists("grenzw.tmp"));

        EXPECT_DOUBLE_EQ(limits.tables.E_PS[Band40m], 38.73);
        EXPECT_DOUBLE_EQ(limits.tables.E_HSM[Band40m], 9.34);
        EXPECT_DOUBLE_EQ(limits.tables.E_PS[Band30m], c.ps);
        EXPECT_DOUBLE_EQ(limits.tables.E_HSM[Band30m], c.hsm);
        EXPECT_DOUBLE_EQ(limits.tables.E_PS[Band20m], 99);
    }
}

TEST(SaveLimits, FillsAShortBandLineSoTheLimitsStayInTheirColumns) {
    test::TempWorkDir dir;
    Lines lines = test::ShippedLimitsLines();
    // A band line cut right after its frequency.
    lines[BandLine(Band17m)] = "  18.068";
    test::WriteLimitsFile(lines);
    BandLimits limits = Load().limits;
    limits.texts.PsLimitText[Band17m] = "27.5";
    limits.texts.HsmLimitText[Band17m] = "5.4";
    test::RecordingMessages messages;
    SaveLimits(limits, messages);

    EXPECT_TRUE(messages.shown.empty());
    // The line is padded to 27 characters, where the fields start in every band line, here 8 + 19
    // spaces.
    EXPECT_EQ(ReadTextFile("grenzw.txt").lines[BandLine(Band17m)],
              "  18.068" + std::string(19, ' ') + "│   27.5│    5.4│");
    const Loaded reloaded = Load();
    EXPECT_EQ(reloaded.console, "");
    // Reloading reads the padded line without a report and trims the frequency.
    EXPECT_EQ(reloaded.limits.FrequencyText[Band17m], "18.068");
    EXPECT_DOUBLE_EQ(reloaded.limits.tables.E_HSM[Band17m], 5.4);
}

TEST(SaveLimits, ShowsTheErrorBoxWhenAFileStepFails) {
    struct Case {
        const char* name;
        void (*prepare)();
    };
    // A directory named grenzw.tmp blocks the temporary file, and a missing grenzw.txt or a
    // directory in its place cannot be read.
    static const Case cases[] = {
        {"grenzw.tmp cannot be created", [] { fs::create_directory("grenzw.tmp"); }},
        {"grenzw.txt is missing", [] { fs::remove("grenzw.txt"); }},
        {"grenzw.txt cannot be read",
         [] {
             fs::remove("grenzw.txt");
             fs::create_directory("grenzw.txt");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempWorkDir dir;
        BandLimits limits = LoadShippedWithExtraLines();
        const std::string oldBytes = test::ReadBytes("grenzw.txt");
        c.prepare();
        test::RecordingMessages messages;
        SaveLimits(limits, messages);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(messages.shown[0].lines, kWriteError);
        // Only where grenzw.txt is still a file can its content be compared.
        if (fs::is_regular_file("grenzw.txt")) {
            EXPECT_EQ(test::ReadBytes("grenzw.txt"), oldBytes);
        }
        EXPECT_FALSE(fs::is_regular_file("grenzw.tmp"));
    }
}

TEST(SaveLimits, KeepsTheOldFileOnAFullOrReadOnlyDisk) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        test::SmallDisk disk;
        // SmallDisk needs a small file system it can mount; without one the test is skipped.
        if (!disk.Usable()) GTEST_SKIP() << "cannot mount a small file system here";
        test::TempWorkDir restoresTheDirectory;
        fs::current_path(disk.path());
        BandLimits limits = LoadShippedWithExtraLines();
        const std::string oldBytes = test::ReadBytes("grenzw.txt");
        limits.texts.HsmLimitText[Band20m] = "7.3";
        // A read-only disk and a full one both make the save fail.
        if (readOnly) {
            disk.MakeReadOnly();
        } else {
            disk.Fill();
        }
        test::RecordingMessages messages;
        SaveLimits(limits, messages);

        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(messages.shown[0].lines, kWriteError);
        EXPECT_EQ(test::ReadBytes("grenzw.txt"), oldBytes);
        EXPECT_FALSE(fs::exists("grenzw.tmp"));
    }
}

TEST(SaveLimits, ShowsTheErrorBoxInADirectoryWithoutWriteAccess) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into a read-only directory; the failing create is "
                        "covered by a directory named grenzw.tmp";
    }
    test::TempWorkDir dir;
    BandLimits limits = LoadShippedWithExtraLines();
    const std::string oldBytes = test::ReadBytes("grenzw.txt");
    // Leaves the owner only read and execute rights on the directory, so no new file can be made
    // there.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    test::RecordingMessages messages;
    SaveLimits(limits, messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].lines, kWriteError);
    EXPECT_EQ(test::ReadBytes("grenzw.txt"), oldBytes);
}

}  // namespace
}  // namespace sora
