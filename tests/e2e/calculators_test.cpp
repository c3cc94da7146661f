// The calculation dialogs from the menu to the files they write, in a terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "started_program.h"

namespace sora::e2e {
namespace {

// The fixture adds screen-reading helpers on top of the driver_ that StartedProgram provides.
class CalculatorsTest : public StartedProgram {
  protected:
    // Chooses an item of the menu "Bearbeitung" and waits for the dialog.
    void OpenDialog(std::vector<std::string> keys, const std::string& title) {
        // Alt+B opens the menu first, so callers pass only the keys used inside it.
        keys.insert(keys.begin(), "M-b");
        driver_.SendKeys(keys);
        // An ASSERT inside a void helper only returns from the helper. The calling test keeps
        // running after a failed open.
        ASSERT_TRUE(driver_.WaitFor(title)) << driver_.Screen();
    }

    // The screen line that holds label, or empty.
    std::string LineWith(const std::string& label) const {
        // The first matching row from the top wins, so a label that appears twice yields the upper
        // row.
        for (const std::string& line : driver_.Lines()) {
            if (line.find(label) != std::string::npos) return line;
        }
        return {};
    }

    // The text of the input line right of label (up to the next blank run), or empty.
    std::string FieldAfter(const std::string& label) const {
        const std::string line = LineWith(label);
        const std::size_t at = line.find(label);
        if (at == std::string::npos) return {};
        // Spaces between the label and the value are skipped. A label at the end of the row gives
        // an empty result.
        std::size_t start = line.find_first_not_of(' ', at + label.size());
        if (start == std::string::npos) return {};
        // A single space inside a value is kept, and only a run of two spaces ends the value. If
        // there is no such run, end stays npos and substr takes the rest of the row. For example,
        // "Abstand (m):   3.124   " yields "3.124".
        const std::size_t end = line.find("  ", start);
        const std::string field = line.substr(start, end - start);
        // A run that starts with a frame character is the box border, not an input, so it counts
        // as empty.
        return field.rfind("│", 0) == 0 || field.rfind("║", 0) == 0 ? "" : field;
    }
};

// Each case describes one DIN dialog: its menu keys, its title, the example inputs expected to be
// filled in, the two results expected after Alt+R, and the title line of the report.
struct DinCase {
    std::vector<std::string> menuKeys;  // after Alt+B
    const char* title;
    std::vector<std::pair<std::string, std::string>> inputs;  // label -> example value
    std::string radiatedPower;
    std::string secondResultLabel;
    std::string secondResult;
    const char* reportTitle;
};

TEST_F(CalculatorsTest, EachDinDialogCalculatesItsExample) {
    const std::vector<DinCase> cases = {
        {{"i"},
         "Sicherheitsabstand nach DIN VDE 0848",
         {{"Betriebsfrequenz / MHz", "14"}, {"Ausgangsleistung des Senders / W", "100"}},
         "492",
         "erforderl.Sicherheitsabstand / m",
         "4",
         "Sicherheitsabstand nach DIN VDE 0848"},
        {{"c"},
         "Sicherheitsabstand Eg frei wählbar",
         {{"Ersatzfeldstärke / V/m", "10"}, {"Gewinn der Antenne / dB", "7.7"}},
         "492",
         "erforderl.Sicherheitsabstand / m",
         "12",
         "Sicherheitsabstand Eg frei wählbar"},
        {{"f"},
         "Ersatzfeldstärke Eg",
         {{"Abstand von der Sendeantenne / m", "5"}, {"Dämpfung im Speisekabel / dB", "1"}},
         "260",
         "erwartete Ersatzfeldstärke / V/m",
         "23",
         "Ersatzfeldstärke Eg"},
        // "m" is also the hot letter of the Vfg. maximum power above it, which wins.
        {{"Down", "Down", "Down", "Down", "Down", "Enter"},
         "Max. Senderleistung / DIN VDE 0848",
         {{"Betriebsfrequenz / MHz", "14"}, {"Abstand von der Sendeantenne / m", "5"}},
         "630",
         "maximale Sendeleistung / W",
         "398",
         "Max. Senderleistung / DIN VDE 0848"},
        {{"a"},
         "Max. Senderleist. / Eg frei wählbar",
         {{"Ersatzfeldstärke / V/m", "10"}, {"Gewinn der Antenne / dB", "3"}},
         "83",
         "maximale Sendeleistung / W",
         "53",
         "Max. Senderleist. / Eg frei wählbar"},
    };
    // Each case opens its dialog and checks the example inputs and the empty results. It then
    // calculates with Alt+R, checks the results and the report, and closes with Alt+E before the
    // next case, because menu keys do nothing while a dialog is open.
    for (const DinCase& c : cases) {
        SCOPED_TRACE(c.title);
        OpenDialog(c.menuKeys, c.title);
        for (const auto& [label, value] : c.inputs) {
            // The loop polls because the fields may be drawn after the title appears.
            EXPECT_TRUE(driver_.WaitUntil([&](const std::string&) {
                return FieldAfter(label) == value;
            })) << label
                << "\n"
                << driver_.Screen();
        }
        EXPECT_EQ(FieldAfter("Strahlungsleistung / W"), "");
        EXPECT_EQ(FieldAfter(c.secondResultLabel), "");

        driver_.SendKey("M-r");
        ASSERT_TRUE(driver_.WaitUntil([&](const std::string&) {
            return FieldAfter("Strahlungsleistung / W") == c.radiatedPower;
        })) << driver_.Screen();
        EXPECT_EQ(FieldAfter(c.secondResultLabel), c.secondResult);
        // The report is written in code page 437 with CR LF line ends and the title indented by
        // six spaces. The expected line is therefore converted from UTF-8, since umlauts such as
        // the one in "wählbar" differ in byte form.
        const std::string reportLine = Utf8ToCp437(std::string("      ") + c.reportTitle + "\r\n");
        EXPECT_TRUE(driver_.WaitForFile("ergebnis.txt", [&](const std::string& report) {
            return report.find(reportLine) != std::string::npos;
        }));

        driver_.SendKey("M-e");
        ASSERT_TRUE(driver_.WaitUntilGone(c.title));
    }
}

TEST_F(CalculatorsTest, ResetAsksFirstAndStatusLineFollowsTheFocusedControl) {
    OpenDialog({"c"}, "Sicherheitsabstand Eg frei wählbar");
    // On the first input (help context 103) only F1; the frequency input of kind 1 (90)
    // shows "Tab Eingabe" as well.
    EXPECT_TRUE(driver_.WaitUntil([](const std::string& screen) {
        return screen.find(" F1Hilfe") != std::string::npos &&
               screen.find("Tab Eingabe") == std::string::npos;
    })) << driver_.Screen();

    // Calculating first gives the reset a result to empty.
    driver_.SendKey("M-r");
    ASSERT_TRUE(driver_.WaitUntil([&](const std::string&) {
        return FieldAfter("erforderl.Sicherheitsabstand / m") == "12";
    }));
    driver_.SendKey("M-s");
    ASSERT_TRUE(driver_.WaitFor("Alle Eingabefelder werden"));
    driver_.SendKey("Enter");
    ASSERT_TRUE(driver_.WaitUntilGone("Alle Eingabefelder werden"));
    // After the confirmed reset the result is empty while the field strength again shows the
    // example value of 10.
    EXPECT_TRUE(driver_.WaitUntil([&](const std::string&) {
        return FieldAfter("erforderl.Sicherheitsabstand / m").empty();
    }));
    EXPECT_EQ(FieldAfter("Ersatzfeldstärke / V/m"), "10");

    driver_.SendKey("M-e");
    ASSERT_TRUE(driver_.WaitUntilGone("Sicherheitsabstand Eg frei wählbar"));
    // "Alt+X Ende" on the screen shows that no dialog is open anymore.
    EXPECT_TRUE(driver_.WaitFor("Alt+X Ende"));

    OpenDialog({"i"}, "Sicherheitsabstand nach DIN VDE 0848");
    EXPECT_TRUE(driver_.WaitFor("Tab Eingabe"));
    driver_.SendKey("Tab");  // to the power input, help context 91
    EXPECT_TRUE(driver_.WaitUntilGone("Tab Eingabe"));
    // The status line is read from row 25; F1 remains on it after the Tab key.
    EXPECT_NE(driver_.Line(25).find("F1Hilfe"), std::string::npos);
}

TEST_F(CalculatorsTest, ShortcutKeysAndMenusDoNothingWhileADialogIsOpen) {
    OpenDialog({"i"}, "Sicherheitsabstand nach DIN VDE 0848");
    ASSERT_TRUE(driver_.WaitFor("Tab Eingabe"));
    // Alt+W, F9 and Alt+X would leave traces on the screen, "Nebeneinander" or "EXIT=", if they
    // were acted on. The checks below look for both.
    driver_.SendKeys({"M-w", "F9", "M-x"});
    // Tab, sent after them, moves to the power input, whose status line lacks "Tab Eingabe":
    // once that shows, the keys before it have been read.
    driver_.SendKey("Tab");
    ASSERT_TRUE(driver_.WaitUntilGone("Tab Eingabe")) << driver_.Screen();
    const std::string screen = driver_.Screen();
    EXPECT_EQ(screen.find("Nebeneinander"), std::string::npos);
    EXPECT_EQ(screen.find("EXIT="), std::string::npos);
    EXPECT_NE(screen.find("Sicherheitsabstand nach DIN VDE 0848"), std::string::npos);
}

TEST_F(CalculatorsTest, SafetyDistanceAndMaximumPowerPerVfg) {
    OpenDialog({"s"}, "Sicherheitsabstand nach Vfg. 306/97");
    EXPECT_EQ(FieldAfter("Leistung (W):"), "100");
    // The result field is the text after the double frame ║. While it is empty, the unit "(m)" is
    // the first text there.
    EXPECT_EQ(FieldAfter("║"), "(m)");  // the result is empty
    driver_.SendKey("M-r");
    ASSERT_TRUE(driver_.WaitUntil([&](const std::string&) { return FieldAfter("║") == "3.124"; }))
        << driver_.Screen();
    ASSERT_TRUE(driver_.WaitForFile("datblatt.txt",
                                    [](const std::string& bytes) { return !bytes.empty(); }));
    const std::string report = driver_.ReadFile("ergebnis.txt");
    EXPECT_EQ(
        report.rfind(" \r\n     ---------- Sicherheitsabstand nach Vfg. 306/97 ---------- \r\n", 0),
        0u);
    // The report prints the distance with two decimals, while the dialog and the data sheet show
    // three.
    EXPECT_NE(report.find("Errechneter Sicherheitsabstand / m:   3.12\r\n"), std::string::npos);
    const std::string sheet = driver_.ReadFile("datblatt.txt");
    // The data sheet is in code page 437, so its frame is matched as a raw byte.
    EXPECT_NE(sheet.find("\xB3       3.124        \xB3\r\n"), std::string::npos) << sheet;
    driver_.SendKey("M-e");
    ASSERT_TRUE(driver_.WaitUntilGone("Sicherheitsabstand nach Vfg. 306/97"));

    // The maximum-power dialog shows the station just calculated.
    OpenDialog({"m"}, "Maximale Sendeleistung nach Vfg. 306/97");
    // Mirroring after the kind-6 calculation filled this dialog: its safety distance became the
    // distance and its power became the maximum power.
    EXPECT_EQ(FieldAfter("Abstand (m):"), "3.124");
    EXPECT_EQ(FieldAfter("║"), "100");
    driver_.SendKey("M-r");
    // The result is 99.999 and not 100 because the distance came back rounded to three decimals.
    // Power grows with the square of the distance, so a slightly shorter distance gives slightly
    // less than the 100 W it came from.
    ASSERT_TRUE(driver_.WaitUntil([&](const std::string&) { return FieldAfter("║") == "99.999"; }))
        << driver_.Screen();
    EXPECT_TRUE(driver_.WaitForFile("ergebnis.txt", [](const std::string& bytes) {
        return bytes.find("Maximale Sendeleistung nach Vfg. 306/97") != std::string::npos;
    }));
    // The data sheet stays until the dialog closes; then the notice replaces it.
    EXPECT_NE(driver_.ReadFile("datblatt.txt").find("3.124"), std::string::npos);
    driver_.SendKey("M-e");
    ASSERT_TRUE(driver_.WaitUntilGone("Maximale Sendeleistung nach Vfg. 306/97"));
    // The notice is nine empty CR LF lines followed by two indented lines. The file must equal
    // exactly this text.
    const std::string notice =
        "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
        "        Bei der Auswahl von >Maximale Sendeleistung nach Vfg. 306/97<\r\n"
        "                    wird kein Datenblatt angelegt!!!\r\n";
    EXPECT_TRUE(driver_.WaitForFile("datblatt.txt", [&](const std::string& bytes) {
        return bytes == notice;
    })) << driver_.ReadFile("datblatt.txt");
}

}  // namespace
}  // namespace sora::e2e
