#include "app/help_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace sora {
namespace {

TEST(LocateHelpFile, LooksInTheCurrentThenTheProgramThenTheDataDirectory) {
    test::TempWorkDir dir;
    const auto programDir = dir.path() / "bin";
    std::filesystem::create_directory(programDir);
    const std::string program = (programDir / "sora").string();

    EXPECT_EQ(LocateHelpFile(program), "VDE_help.hlp");
    EXPECT_EQ(LocateHelpFile(""), "VDE_help.hlp");

    // An installed program keeps its data in ../share/sora.
    std::filesystem::create_directories(dir.path() / "share" / "sora");
    test::WriteBytes(dir.path() / "share" / "sora" / "sora.HLP", "help");
    EXPECT_EQ(LocateHelpFile(program), (dir.path() / "share" / "sora" / "sora.HLP").string());

    test::WriteBytes(programDir / "sora.HLP", "help");
    EXPECT_EQ(LocateHelpFile(program), (programDir / "sora.HLP").string());
    // Another program's name looks for its own file.
    EXPECT_EQ(LocateHelpFile((programDir / "other").string()), "VDE_help.hlp");

    // A directory of that name in the current directory does not count; a file does.
    std::filesystem::create_directory("sora.HLP");
    EXPECT_EQ(LocateHelpFile(program), (programDir / "sora.HLP").string());
    std::filesystem::remove("sora.HLP");
    test::WriteBytes("sora.HLP", "help");
    EXPECT_EQ(LocateHelpFile(program), "sora.HLP");
}

}  // namespace
}  // namespace sora
