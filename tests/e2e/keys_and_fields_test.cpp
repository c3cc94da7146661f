// Keys as every terminal sends them, and input lines that never hide digits silently.
#include <gtest/gtest.h>

#include <string>

#include "tmux_driver.h"

namespace sora::e2e {
namespace {

const char* const kAboutText = "Hilfe zu jedem Menüpunkt";

// The program after its about box.
void StartPastTheAboutBox(TmuxDriver& driver) {
    driver.Start();
    ASSERT_TRUE(driver.WaitFor(kAboutText)) << driver.Screen();
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone(kAboutText)) << driver.Screen();
}

DriverOptions WithTerm(const std::string& term) {
    DriverOptions options;
    options.environment["TERM"] = term;
    return options;
}

// tmux sends Home and End as ESC [ 1 ~ and ESC [ 4 ~, which the terminal description of
// xterm does not list; a key typed right after them was lost together with them.
TEST(Keys, HomeAndEndFollowedAtOnceByAKeyWorkWhateverTermSays) {
    for (const char* term : {"xterm-256color", "screen-256color", "vt220"}) {
        SCOPED_TRACE(term);
        TmuxDriver driver(WithTerm(term));
        StartPastTheAboutBox(driver);
        driver.SendKeys({"M-b", "i"});
        ASSERT_TRUE(driver.WaitFor("Betriebsfrequenz / MHz")) << driver.Screen();
        // The field's example value is selected: the digits replace it.
        driver.Type("123456789012");
        driver.SendKeys({"Home", "X"});
        EXPECT_TRUE(driver.WaitUntil([](const std::string& screen) {
            return screen.find("Betriebsfrequenz / MHz            X1234567►") != std::string::npos;
        })) << driver.Screen();
        driver.SendKeys({"End", "Y"});
        EXPECT_TRUE(driver.WaitUntil([](const std::string& screen) {
            return screen.find("Betriebsfrequenz / MHz            ◄789012Y ") != std::string::npos;
        })) << driver.Screen();
    }
}

// Alt+Space opens the "≡" menu over a window; the Esc that closes the menu leaves the
// window open (a window closes on an Esc of its own).
TEST(Keys, AltSpaceOpensTheSystemMenuAndItsEscEndsThere) {
    TmuxDriver driver(WithTerm("xterm-256color"));
    StartPastTheAboutBox(driver);
    driver.SendKeys({"F10", "Enter", "a"});
    ASSERT_TRUE(driver.WaitFor("Zeichentabelle")) << driver.Screen();
    driver.SendKey("M-Space");
    ASSERT_TRUE(driver.WaitFor("│ Version")) << driver.Screen();
    driver.SendKey("Escape");
    ASSERT_TRUE(driver.WaitUntilGone("│ Version")) << driver.Screen();
    // Alt+P opens the next menu only once the Esc has been handled.
    driver.SendKey("M-p");
    ASSERT_TRUE(driver.WaitFor("│ Toggle video")) << driver.Screen();
    EXPECT_NE(driver.Screen().find("Dezimal:"), std::string::npos) << driver.Screen();
}

// A safety distance of 3471126.365 m in a result line of 9 columns: the start shows, the
// mark says that more follows; the input line being typed in shows its end and a mark.
TEST(Fields, ALongResultShowsItsMostSignificantDigitsAndAMark) {
    TmuxDriver driver;
    StartPastTheAboutBox(driver);
    driver.SendKeys({"M-b", "s"});
    ASSERT_TRUE(driver.WaitFor("Leistung (W):")) << driver.Screen();
    // Band, mode, cable, length, loss, gain, gain unit, then the power.
    driver.SendKeys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"});
    driver.Type("123456789012345");
    ASSERT_TRUE(driver.WaitFor("Leistung (W): ◄012345 ")) << driver.Screen();
    driver.SendKey("M-r");
    EXPECT_TRUE(driver.WaitFor("║     3471126.► (m)  ║")) << driver.Screen();
    // Without the focus the input line shows its start as well.
    driver.SendKey("Tab");
    EXPECT_TRUE(driver.WaitFor("Leistung (W): 1234567►")) << driver.Screen();
}

}  // namespace
}  // namespace sora::e2e
