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
    for (const char* key : {"M-x", "F10", "M-b", "F9"}) {
        SCOPED_TRACE(key);
        driver.SendKey(key);
        EXPECT_TRUE(driver.StaysAbsent("EXIT=", 300ms));
        EXPECT_EQ(driver.Screen().find(kFirstMenuItem), std::string::npos);
        EXPECT_NE(driver.Screen().find(kAboutText), std::string::npos);
    }
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone(kAboutText));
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
    EXPECT_TRUE(driver.StaysAbsent("EXIT=", 200ms));
    EXPECT_NE(driver.Screen().find(kFirstMenuItem), std::string::npos) << driver.Screen();
    driver.SendKey("Escape");
    ASSERT_TRUE(driver.WaitUntilGone(kFirstMenuItem));

    // " F1 Hilfe  Alt+X Ende ...": "Alt+X Ende" spans columns 11 to 22 of the last row.
    driver.Click(15, 25, TmuxDriver::Button::Right);
    EXPECT_TRUE(driver.StaysAbsent("EXIT=", 400ms));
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
    EXPECT_EQ(driver.ReadFile("shell.txt"), "shell-42\n");
    // The keys are the program's again.
    driver.SendKey("M-x");
    EXPECT_EQ(driver.WaitForExit(), 0);
}

}  // namespace
}  // namespace sora::e2e
