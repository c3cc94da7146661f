// The program at the edges of its terminal: sizes too small for it, resizes with a dialog
// open or while the command shell has the terminal, a shell that cannot start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "started_program.h"
#include "tmux_driver.h"

namespace sora::e2e {
namespace {

const char* const kTooSmall = "Fenster zu klein";
const char* const kStatusLine = " F1 Hilfe  Alt+X Ende  F10 Menü  F9 Drucken";
const char* const kDialogTitle = "Sicherheitsabstand Eg frei wählbar";

// The desktop's pattern, n cells of it.
std::string Desktop(int n) {
    std::string cells;
    for (int i = 0; i < n; ++i) cells += "░";
    return cells;
}

bool RowStartsWith(const TmuxDriver& driver, int row, const std::string& text) {
    return driver.Line(row).rfind(text, 0) == 0;
}

class TerminalSize : public StartedProgram {
  protected:
    // The program's desktop at the full size, its status line on the last row.
    bool DesktopIsBack() {
        driver_.Resize(80, 25);
        return driver_.WaitUntil([this](const std::string& screen) {
            return screen.find(kTooSmall) == std::string::npos &&
                   RowStartsWith(driver_, 25, kStatusLine) &&
                   RowStartsWith(driver_, 1, " ≡  Bearbeitung");
        });
    }
};

TEST_F(TerminalSize, BelowFortyByTwelveOnlyACentredNoticeShowsAndEverythingComesBack) {
    struct Case {
        int width, height;
        int row;           // of the notice
        std::string line;  // the notice's row
    };
    static const Case cases[] = {
        {80, 1, 1, std::string(32, ' ') + kTooSmall},
        {30, 8, 4, std::string(7, ' ') + kTooSmall},
        {39, 25, 13, std::string(11, ' ') + kTooSmall},
        {80, 11, 6, std::string(32, ' ') + kTooSmall},
        {10, 3, 2, "Fenster zu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        driver_.Resize(c.width, c.height);
        ASSERT_TRUE(driver_.WaitUntil([&](const std::string&) {
            return driver_.Line(c.row).rfind(c.line, 0) == 0;
        })) << driver_.Screen();
        ASSERT_TRUE(DesktopIsBack()) << driver_.Screen();
    }
    // The smallest size the program lays itself out on.
    driver_.Resize(40, 12);
    ASSERT_TRUE(driver_.WaitUntil([this](const std::string& screen) {
        return RowStartsWith(driver_, 12, " F1 Hilfe") &&
               screen.find(kTooSmall) == std::string::npos;
    })) << driver_.Screen();
    // The program still answers.
    ASSERT_TRUE(DesktopIsBack());
    driver_.SendKey("M-x");
    EXPECT_EQ(driver_.WaitForExit(), 0);
}

TEST_F(TerminalSize, AShrinkCentresTheOpenDialogAgainAndItStillWorks) {
    driver_.SendKeys({"M-b", "Down", "Down", "Down", "Enter"});
    ASSERT_TRUE(driver_.WaitFor(kDialogTitle));
    // 53 x 19 cells, centred on the 80 x 23 desktop: its frame begins in column 14.
    ASSERT_TRUE(RowStartsWith(driver_, 5, Desktop(13) + "┌")) << driver_.Screen();

    // A desktop of 60 x 20: the dialog would reach beyond it, so it is centred again.
    driver_.Resize(60, 22);
    ASSERT_TRUE(driver_.WaitUntil([this](const std::string&) {
        return driver_.Line(2).find(kDialogTitle) != std::string::npos &&
               RowStartsWith(driver_, 3, Desktop(3) + "┌") &&
               RowStartsWith(driver_, 22, " F1Hilfe");
    })) << driver_.Screen();
    driver_.SendKey("M-r");
    EXPECT_TRUE(driver_.WaitFor("erforderl.Sicherheitsabstand / m  12")) << driver_.Screen();

    // Through a single row and back: the dialog stays where it is now.
    driver_.Resize(60, 1);
    ASSERT_TRUE(driver_.WaitFor(kTooSmall));
    driver_.Resize(60, 22);
    ASSERT_TRUE(driver_.WaitUntil([this](const std::string&) {
        return RowStartsWith(driver_, 3, Desktop(3) + "┌") &&
               RowStartsWith(driver_, 22, " F1Hilfe");
    })) << driver_.Screen();
    driver_.SendKey("Escape");
    ASSERT_TRUE(driver_.WaitUntilGone(kDialogTitle));
    driver_.SendKey("M-x");
    EXPECT_EQ(driver_.WaitForExit(), 0);
}

TEST(CommandShell, AResizeWhileTheShellRunsIsAppliedOnReturn) {
    DriverOptions options;
    // A shell with job control takes the terminal's foreground from the program.
    options.environment["SHELL"] = "/bin/bash";
    TmuxDriver driver(options);
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("Hilfe zu jedem Menüpunkt"));
    driver.SendKeys({"Enter", "M-p", "d"});
    ASSERT_TRUE(driver.WaitFor("Mit exit zurück zum Programm")) << driver.Screen();
    driver.Resize(100, 30);
    driver.Type("exit");
    driver.SendKey("Enter");
    EXPECT_TRUE(driver.WaitUntil([&driver](const std::string&) {
        return RowStartsWith(driver, 30, kStatusLine);
    })) << driver.Screen();
    driver.SendKey("M-x");
    EXPECT_EQ(driver.WaitForExit(), 0);
}

TEST(CommandShell, AShellThatCannotStartIsReportedInABox) {
    DriverOptions options;
    options.environment["SHELL"] = "/nonexistent/shell";
    TmuxDriver driver(options);
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("Hilfe zu jedem Menüpunkt"));
    driver.SendKeys({"Enter", "M-p", "d"});
    ASSERT_TRUE(driver.WaitFor("Die Shell /nonexistent/shell")) << driver.Screen();
    const std::string screen = driver.Screen();
    EXPECT_NE(screen.find("kann nicht gestartet werden"), std::string::npos) << screen;
    EXPECT_NE(screen.find("(Datei oder Verzeichnis nicht vorhanden)."), std::string::npos);
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone("kann nicht gestartet werden"));
    driver.SendKey("M-x");
    EXPECT_EQ(driver.WaitForExit(), 0);
}

// A message box brings the normal status line, also over a calculation dialog; the
// dialog's own comes back after it.
TEST(StatusLine, AWriteErrorBoxOverADialogShowsTheNormalStatusLine) {
    TmuxDriver driver;
    std::filesystem::create_directory(driver.WorkDir() / "ergebnis.txt");
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("Hilfe zu jedem Menüpunkt"));
    driver.SendKeys({"Enter", "M-b", "Down", "Down", "Down", "Enter"});
    ASSERT_TRUE(driver.WaitFor(kDialogTitle));
    ASSERT_TRUE(RowStartsWith(driver, 25, " F1Hilfe")) << driver.Screen();
    driver.SendKey("M-r");
    ASSERT_TRUE(driver.WaitFor("der Datei ergebnis.txt!")) << driver.Screen();
    EXPECT_TRUE(RowStartsWith(driver, 25, kStatusLine)) << driver.Screen();
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone("der Datei ergebnis.txt!"));
    EXPECT_TRUE(driver.WaitUntil(
        [&driver](const std::string&) { return RowStartsWith(driver, 25, " F1Hilfe"); }));
    driver.SendKey("Escape");
    ASSERT_TRUE(driver.WaitUntilGone(kDialogTitle));
    driver.SendKey("M-x");
    EXPECT_EQ(driver.WaitForExit(), 0);
}

}  // namespace
}  // namespace sora::e2e
