// Context help in a terminal: the topic of the focused control, the status lines around
// it, and a missing help file.
#include <gtest/gtest.h>

#include <filesystem>

#include "started_program.h"

namespace sora::e2e {
namespace {

class HelpTest : public StartedProgram {};

TEST_F(HelpTest, F1ShowsTheTopicOfTheFocusedControlAndEscReturnsToItsStatusLine) {
    // On the desktop: the index, which begins with the program's overview.
    driver_.SendKey("F1");
    ASSERT_TRUE(driver_.WaitFor("│SORA-Berechnungen")) << driver_.Screen();
    EXPECT_EQ(driver_.Line(25), " Esc Hilfe beenden");
    driver_.SendKey("Escape");
    ASSERT_TRUE(driver_.WaitFor("F10 Menü"));

    // In a dialog: the frequency input, then the power input after Tab.
    driver_.SendKeys({"M-b", "i"});
    ASSERT_TRUE(driver_.WaitFor("Tab Eingabe")) << driver_.Screen();
    driver_.SendKey("F1");
    ASSERT_TRUE(driver_.WaitFor("│Betriebsfrequenz / MHz")) << driver_.Screen();
    driver_.SendKey("Escape");
    ASSERT_TRUE(driver_.WaitFor("Tab Eingabe")) << driver_.Screen();
    driver_.SendKeys({"Tab", "F1"});
    ASSERT_TRUE(driver_.WaitFor("│Ausgangsleistung des Senders / W")) << driver_.Screen();
    driver_.SendKey("Escape");
    ASSERT_TRUE(driver_.WaitFor(" F1Hilfe")) << driver_.Screen();
    EXPECT_NE(driver_.Screen().find("Sicherheitsabstand nach DIN VDE 0848"), std::string::npos);
    EXPECT_EQ(driver_.Screen().find("Tab Eingabe"), std::string::npos);
}

TEST(Help, WithoutAHelpFileTheBoxNamesTheFallbackAndTheDialogGoesOn) {
    // The program in a directory of its own, far from the help file beside the build.
    namespace fs = std::filesystem;
    std::string programDir = (fs::temp_directory_path() / "sora-prog-XXXXXX").string();
    ASSERT_NE(::mkdtemp(programDir.data()), nullptr);
    struct Remove {
        fs::path dir;
        ~Remove() { fs::remove_all(dir); }
    } remove{programDir};
    fs::copy_file(SORA_BINARY, fs::path(programDir) / "sora");

    DriverOptions options;
    options.binary = (fs::path(programDir) / "sora").string();
    options.omitDataFiles = {"sora.HLP"};
    TmuxDriver driver(options);
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("S O R A"));
    driver.SendKeys({"Enter", "M-b", "i"});
    ASSERT_TRUE(driver.WaitFor("Tab Eingabe")) << driver.Screen();
    driver.SendKey("F1");
    ASSERT_TRUE(driver.WaitFor("Die Hilfedatei VDE_help.hlp kann nicht geöffnet werden"))
        << driver.Screen();
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone("Die Hilfedatei"));
    EXPECT_NE(driver.Screen().find("Sicherheitsabstand nach DIN VDE 0848"), std::string::npos);
    EXPECT_TRUE(driver.WaitFor("Tab Eingabe"));
}

}  // namespace
}  // namespace sora::e2e
