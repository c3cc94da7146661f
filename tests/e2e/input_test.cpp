// Keys and mouse in a terminal: what works where, and what must not.
#include <gtest/gtest.h>

#include "tmux_driver.h"

namespace sora::e2e {
namespace {

const char* const kAboutText = "Hilfe zu jedem Menüpunkt";
const char* const kFirstMenuItem = "│ Sicherheitsabstand Vfg306/97";

TEST(Input, ShortcutKeysDoNothingWhileAModalBoxIsOpen) {
    TmuxDriver driver;
    driver.Start();
    ASSERT_TRUE(driver.WaitFor(kAboutText));
    driver.SendKeys({"M-x", "F10", "M-b", "F9"});
    // Enter closes the box only after those keys have been read; had one of them acted,
    // the program would have ended, or a menu or a box would be open now.
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone(kAboutText));
    const std::string screen = driver.Screen();
    EXPECT_EQ(screen.find("EXIT="), std::string::npos);
    EXPECT_EQ(screen.find(kFirstMenuItem), std::string::npos);
    EXPECT_EQ(screen.find("┌"), std::string::npos) << screen;
    driver.SendKey("M-x");
    EXPECT_EQ(driver.WaitForExit(), 0);
}

TEST(Input, RightAndMiddleClicksHaveNoEffectButStatusItemsTakeALeftClick) {
    TmuxDriver driver;
    driver.Start();
    ASSERT_TRUE(driver.WaitFor(kAboutText));
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone(kAboutText));

    // A right or middle press on the menu bar would close the open menu.
    driver.SendKey("M-b");
    ASSERT_TRUE(driver.WaitFor(kFirstMenuItem));
    driver.Click(20, 1, TmuxDriver::Button::Right);
    driver.Click(30, 1, TmuxDriver::Button::Middle);
    // Right arrow goes on to the next menu only in an open menu bar.
    driver.SendKey("Right");
    ASSERT_TRUE(driver.WaitFor("│ Toggle video")) << driver.Screen();
    driver.SendKey("Escape");
    ASSERT_TRUE(driver.WaitUntilGone("│ Toggle video"));

    // " F1 Hilfe  Alt+X Ende ...": "Alt+X Ende" spans columns 11 to 22 of the last row.
    driver.Click(15, 25, TmuxDriver::Button::Right);
    driver.SendKey("M-p");
    ASSERT_TRUE(driver.WaitFor("│ Toggle video")) << driver.Screen();
    driver.SendKey("Escape");
    ASSERT_TRUE(driver.WaitUntilGone("│ Toggle video"));
    EXPECT_EQ(driver.Screen().find("EXIT="), std::string::npos);
    driver.Click(15, 25, TmuxDriver::Button::Left);
    EXPECT_EQ(driver.WaitForExit(), 0) << driver.Screen();
}

TEST(Input, TheCommandShellReturnsToTheProgram) {
    DriverOptions options;
    options.environment["SHELL"] = "/bin/sh";
    TmuxDriver driver(options);
    driver.Start();
    ASSERT_TRUE(driver.WaitFor(kAboutText));
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone(kAboutText));

    driver.SendKeys({"M-p", "d"});
    ASSERT_TRUE(driver.WaitFor("Mit exit zurück zum Programm")) << driver.Screen();
    driver.Type("echo shell-$((6*7)) > shell.txt");
    driver.SendKey("Enter");
    driver.Type("exit");
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitFor("Bearbeitung")) << driver.Screen();
    EXPECT_TRUE(driver.WaitFor("F10 Menü"));
    EXPECT_TRUE(driver.WaitForFile("shell.txt",
                                   [](const std::string& bytes) { return bytes == "shell-42\n"; }));
    // The keys are the program's again.
    driver.SendKey("M-x");
    EXPECT_EQ(driver.WaitForExit(), 0);
}

}  // namespace
}  // namespace sora::e2e
