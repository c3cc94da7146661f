// Start-up and shutdown of the whole program in a terminal.
#include <gtest/gtest.h>

#include <string_view>

#include "tmux_driver.h"

namespace sora::e2e {
namespace {

// A time of day "hh:mm:ss" after a blank at the end of text.
bool EndsWithClock(std::string_view text) {
    static constexpr std::string_view kLatest = " 29:59:59";
    if (text.size() < kLatest.size()) return false;
    text.remove_prefix(text.size() - kLatest.size());
    for (std::size_t i = 0; i < kLatest.size(); ++i) {
        const bool digit = kLatest[i] >= '0' && kLatest[i] <= '9';
        if (digit ? text[i] < '0' || text[i] > kLatest[i] : text[i] != kLatest[i]) return false;
    }
    return true;
}

const char* const kAboutText = "Hilfe zu jedem Menüpunkt und Eingabefeld: F1";

TEST(StartUp, ShowsTheAboutBoxThenMenuBarClockAndStatusLine) {
    TmuxDriver driver;
    driver.Start();
    ASSERT_TRUE(driver.WaitFor(kAboutText)) << driver.Screen();
    EXPECT_NE(driver.Screen().find("nach Vfg. 306/97 und DIN VDE 0848"), std::string::npos);

    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone(kAboutText)) << driver.Screen();
    const std::string top = driver.Line(1);
    EXPECT_EQ(top.rfind(" ≡  Bearbeitung   Optionen  Editieren  Window ", 0), 0u) << top;
    // The clock fills the last 9 columns of the top row.
    EXPECT_TRUE(EndsWithClock(top)) << top;
    EXPECT_EQ(driver.Line(25), " F1 Hilfe  Alt+X Ende  F10 Menü  F9 Drucken");
}

TEST(StartUp, UnderTheCLocaleNoTextVanishes) {
    // Where the locale says the terminal takes no UTF-8, what it cannot show takes a
    // look-alike: "≡" an "=", "ü" a "u".
    DriverOptions options;
    options.environment["LC_ALL"] = "C";
    TmuxDriver driver(options);
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("S O R A")) << driver.Screen();
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone("S O R A"));
    EXPECT_EQ(driver.Line(1).rfind(" =  Bearbeitung   Optionen  Editieren  Window ", 0), 0u)
        << driver.Line(1);
    EXPECT_EQ(driver.Line(25), " F1 Hilfe  Alt+X Ende  F10 Menu  F9 Drucken");
}

TEST(StartUp, AltXEndsWithExitCodeZeroAndRestoresTheTerminal) {
    TmuxDriver driver;
    driver.Start();
    ASSERT_TRUE(driver.WaitFor(kAboutText));
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone(kAboutText));
    driver.SendKey("M-x");
    EXPECT_EQ(driver.WaitForExit(), 0) << driver.Screen();
    EXPECT_EQ(driver.PaneFormat("#{alternate_on} #{cursor_flag} #{mouse_any_flag} "
                                "#{mouse_button_flag} #{mouse_standard_flag} #{mouse_sgr_flag}"),
              "0 1 0 0 0 0");
}

TEST(StartUp, RunsWithoutTheResourceFileAfterReportingTheStreamError) {
    DriverOptions options;
    options.omitDataFiles = {"VDE.RES"};
    TmuxDriver driver(options);
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("Stream kann nicht initialisiert werden")) << driver.Screen();
    EXPECT_NE(driver.Screen().find("Stream-Fehler"), std::string::npos);
    driver.SendKey("Enter");
    // No about box; the built-in status line keeps help and the way out.
    ASSERT_TRUE(driver.WaitUntilGone("Stream-Fehler"));
    EXPECT_EQ(driver.Line(25), " F1 Hilfe  Alt+X Ende");
    EXPECT_EQ(driver.Screen().find(kAboutText), std::string::npos);
    driver.SendKey("M-x");
    EXPECT_EQ(driver.WaitForExit(), 0);
}

TEST(StartUp, ReportsAStoredObjectOfAnUnregisteredType) {
    // The status line loads; the about box is of a type nobody registered.
    DriverOptions options;
    options.files["VDE.RES"] =
        "SORA-RESOURCE 1\n"
        "object STATUS StatusLine\n"
        "  range 0 65535\n"
        "    item \"~Alt+X~ Raus\" Alt+X 1\n"
        "end\n"
        "object ABOUTBOX Picture\n"
        "end\n";
    TmuxDriver driver(options);
    driver.Start();
    ASSERT_TRUE(driver.WaitFor("Versuch, unregistriertes Objekt zu lesen")) << driver.Screen();
    EXPECT_EQ(driver.Line(25), " Alt+X Raus");
    driver.SendKey("Enter");
    ASSERT_TRUE(driver.WaitUntilGone("Stream-Fehler"));
    driver.SendKey("M-x");
    EXPECT_EQ(driver.WaitForExit(), 0);
}

}  // namespace
}  // namespace sora::e2e
