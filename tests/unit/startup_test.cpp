#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/utf8.h"
#include "support/limits_file_fixture.h"
#include "vfg30697/limits_file.h"

namespace sora {
namespace {

namespace fs = std::filesystem;

std::string Report(const std::string& reason, int error) {
    return "Die Grenzwertdatei grenzw.txt kann nicht gelesen werden: " + reason + " (Fehler " +
           std::to_string(error) + ").\n";
}

const std::string kNeedsTerminal =
    "Das Programm braucht ein Terminal: Ein- und Ausgabe dürfen nicht umgeleitet sein.\n";

void BreakHsmOf80mBand() {
    auto lines = test::ShippedLimitsLines();
    std::string& line = lines[test::BandLine(Band80m)];
    line = Utf8Left(line, 36) + "  10,43" + Utf8Substr(line, 43);  // E_HSM: columns 37 to 43
    test::WriteLimitsFile(lines);
}

void UnreadableLimitsFile() {
    test::WriteBytes("grenzw.txt", test::ShippedLimitsBytes());
    fs::permissions("grenzw.txt", fs::perms::none);
}

struct StartCase {
    const char* name;
    void (*prepare)();
    int exitCode;
    std::string console;
};

const StartCase kStartCases[] = {
    {"no grenzw.txt", [] {}, 2, Report("sie fehlt im aktuellen Verzeichnis", 2)},
    {"grenzw.txt is a directory", [] { fs::create_directory("grenzw.txt"); }, 21,
     Report("grenzw.txt ist ein Verzeichnis", 21)},
    {"grenzw.txt without permission", UnreadableLimitsFile, 13,
     Report("keine Leseberechtigung", 13)},
    {"grenzw.txt never ends", [] { fs::create_symlink("/dev/zero", "grenzw.txt"); }, 27,
     Report("Datei zu groß", 27)},
    {"one unreadable E_HSM", BreakHsmOf80mBand, 0, "Fehler: >10,43< Code2:  3\n"},
};

// Permissions do not hold for root.
bool Skipped(const StartCase& c) { return c.prepare == UnreadableLimitsFile && ::geteuid() == 0; }

TEST(LoadLimitsAtStartup, ReportsTheFileOrTheFieldsThatCannotBeRead) {
    for (const auto& c : kStartCases) {
        if (Skipped(c)) continue;
        SCOPED_TRACE(c.name);
        test::TempWorkDir dir;
        c.prepare();
        BandLimits limits;
        std::ostringstream console;
        EXPECT_EQ(LoadLimitsAtStartup(limits, console), c.exitCode);
        EXPECT_EQ(console.str(), c.console);
    }
}

// The real program, started without a terminal, its output in a file: a limits file that
// cannot be read ends it with the error number; otherwise, after the lines about the
// limits file, it says that it needs a terminal and ends with 1.
TEST(Program, WithoutATerminalReportsTheLimitsFileFirstThenEnds) {
    for (const auto& c : kStartCases) {
        if (Skipped(c)) continue;
        SCOPED_TRACE(c.name);
        test::TempWorkDir dir;
        c.prepare();
        const std::string command =
            std::string("'") + SORA_BINARY + "' </dev/null >console.txt 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode != 0 ? c.exitCode : 1);
        // Only a missing file gets the hint where the shipped one is; a readable one leads
        // on to the terminal check.
        const std::string hint = c.exitCode == ENOENT
                                     ? std::string("Vorlage: ") + SORA_DATA_DIR +
                                           "/grenzw.txt — kopieren mit: sora --init\n"
                                     : "";
        EXPECT_EQ(test::ReadBytes("console.txt"),
                  c.exitCode != 0 ? c.console + hint : c.console + kNeedsTerminal);
    }
}

}  // namespace
}  // namespace sora
