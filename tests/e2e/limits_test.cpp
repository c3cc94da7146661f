// The limits box and the limit dialogs in a terminal: a changed limit reaches the limits
// file and the next calculation.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "started_program.h"

namespace sora::e2e {
namespace {

class LimitsTest : public StartedProgram {};

TEST_F(LimitsTest, TheBoxShowsTheLimitsAndEscLeavesItOnTheDesktop) {
    driver_.SendKeys({"F10", "Enter", "g"});
    ASSERT_TRUE(driver_.WaitFor("Feldstärkegrenzwerte nach Vfg. 306/97")) << driver_.Screen();
    const std::string screen = driver_.Screen();
    EXPECT_NE(screen.find("│          Band     E_PS[V/m]    E_HSM[V/m]        │"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("│         160 m       145.50         15.11         │"),
              std::string::npos);
    EXPECT_NE(screen.find("│           2 m        27.50          -            │"),
              std::string::npos);
    // Esc: the box stays as an ordinary window: "Schließen..." can act on it, and does.
    driver_.SendKeys({"Escape", "M-w"});
    ASSERT_TRUE(driver_.WaitFor("│ Schließen...")) << driver_.Screen();
    EXPECT_EQ(driver_.ScreenWithAttributes().find("\033[90m Schließen..."), std::string::npos);
    driver_.SendKey("s");
    EXPECT_TRUE(driver_.WaitUntilGone("Feldstärkegrenzwerte nach Vfg. 306/97")) << driver_.Screen();
}

TEST_F(LimitsTest, AChangedPacemakerLimitReachesTheFileAndTheNextCalculation) {
    driver_.SendKeys({"M-b", "g", "z", "h"});
    ASSERT_TRUE(driver_.WaitFor("Neue HSM-Grenzwerte")) << driver_.Screen();
    // From the 160-m band's input to the 20-m band's, then the new limit and "Ändern".
    driver_.SendKeys({"Tab", "Tab", "Tab", "Tab"});
    driver_.Type("7.3");
    driver_.SendKey("M-n");
    const std::string line = Utf8ToCp437("  14.000 - 14.350    20 m  │   27.5│    7.3│\r\n");
    EXPECT_TRUE(driver_.WaitForFile("grenzw.txt", [&](const std::string& bytes) {
        return bytes.find(line) != std::string::npos;
    })) << driver_.ReadFile("grenzw.txt");
    driver_.SendKey("Enter");  // "Ende"
    ASSERT_TRUE(driver_.WaitUntilGone("Neue HSM-Grenzwerte"));

    // The safety distance for pacemaker wearers on 20 m uses it at once.
    driver_.SendKeys({"M-b", "s"});
    ASSERT_TRUE(driver_.WaitFor("Sicherheitsabstand nach Vfg. 306/97")) << driver_.Screen();
    driver_.SendKeys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Down", "M-r"});
    // The note that the operating mode does not count for pacemaker wearers comes first.
    ASSERT_TRUE(driver_.WaitFor("Wählen Sie >Abstimmen<")) << driver_.Screen();
    driver_.SendKey("Enter");
    EXPECT_TRUE(driver_.WaitForFile("ergebnis.txt", [](const std::string& bytes) {
        return bytes.find("HSM-Grenzwert in V/m..............:  7.30") != std::string::npos;
    })) << driver_.ReadFile("ergebnis.txt");
}

}  // namespace
}  // namespace sora::e2e
