#include <gtest/gtest.h>
#include <sys/wait.h>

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

std::string Report(int error) {
    return "Die Grenzwertdatei grenzw.txt kann nicht gelesen werden (Fehler " +
           std::to_string(error) + "): sie muss im aktuellen Verzeichnis liegen.\n";
}

void BreakHsmOf80mBand() {
    auto lines = test::ShippedLimitsLines();
    std::string& line = lines[test::BandLine(Band80m)];
    line = Utf8Left(line, 36) + "  10,43" + Utf8Substr(line, 43);  // E_HSM: columns 37 to 43
    test::WriteLimitsFile(lines);
}

struct StartCase {
    const char* name;
    void (*prepare)();
    int exitCode;
    std::string console;
};

const StartCase kStartCases[] = {
    {"no grenzw.txt", [] {}, 2, Report(2)},
    {"grenzw.txt is a directory", [] { fs::create_directory("grenzw.txt"); }, 21, Report(21)},
    {"grenzw.txt never ends", [] { fs::create_symlink("/dev/zero", "grenzw.txt"); }, 27,
     Report(27)},
    {"one unreadable E_HSM", BreakHsmOf80mBand, 0, "Fehler: >10,43< Code2:  3\n"},
};

TEST(LoadLimitsAtStartup, ReportsTheFileOrTheFieldsThatCannotBeRead) {
    for (const auto& c : kStartCases) {
        SCOPED_TRACE(c.name);
        test::TempWorkDir dir;
        c.prepare();
        BandLimits limits;
        std::ostringstream console;
        EXPECT_EQ(LoadLimitsAtStartup(limits, console), c.exitCode);
        EXPECT_EQ(console.str(), c.console);
    }
}

// Only the start-ups that end before the screen is taken over run the real program
// here; it is started without a terminal, with its output in a file.
TEST(Program, EndsWithTheErrorNumberWhenTheLimitsFileCannotBeRead) {
    for (const auto& c : kStartCases) {
        if (c.exitCode == 0) continue;
        SCOPED_TRACE(c.name);
        test::TempWorkDir dir;
        c.prepare();
        const std::string command =
            std::string("'") + SORA_BINARY + "' </dev/null >console.txt 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        // Only a missing file gets the hint where the shipped one is.
        const std::string hint = c.exitCode == ENOENT
                                     ? std::string("Vorlage: ") + SORA_DATA_DIR +
                                           "/grenzw.txt — kopieren mit: sora --init\n"
                                     : "";
        EXPECT_EQ(test::ReadBytes("console.txt"), c.console + hint);
    }
}

}  // namespace
}  // namespace sora
