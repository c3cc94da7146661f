// The menu bar, its menus and the boxes they open, in a terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "started_program.h"

namespace sora::e2e {
namespace {

class MenusTest : public StartedProgram {
  protected:
    // The screen line that shows a menu item, or empty.
    std::string MenuLine(const std::string& text) const {
        for (const std::string& line : driver_.Lines()) {
            if (line.find("│ " + text) != std::string::npos) return line;
        }
        return {};
    }
};

struct Item {
    const char* text;
    const char* keyText;  // "" for none
};

struct MenuCase {
    const char* name;
    std::vector<std::string> keys;
    std::vector<Item> items;
};

TEST_F(MenusTest, EachMenuOpensWithItsItemsAndKeyTexts) {
    const std::vector<MenuCase> cases = {
        {"≡",
         {"F10", "Enter"},
         {{"Version", ""},
          {"CopyRight", ""},
          {"Kalender", ""},
          {"Ascii Tabelle", ""},
          {"Taschenrechner", ""},
          {"Info-Text", ""},
          {"Grenzwerte Vfg 306/97", ""},
          {"Grenzwerte VDE 0848", ""}}},
        {"Bearbeitung",
         {"M-b"},
         {{"Sicherheitsabstand Vfg306/97", ""},
          {"Max. Sendeleistung Vfg306/97", ""},
          {"Sicherheitsabstand DIN VDE 0848", ""},
          {"Sicherheitsabstand Eg beliebig", ""},
          {"Ersatzfeldstärke Eg", ""},
          {"max.Sendeleistung DIN VDE 0848", ""},
          {"max.Sendeleistung Eg beliebig", ""},
          {"Grenzwerte", "►"},
          {"Drucken", "F9"},
          {"Ende", "Alt+X"}}},
        {"Grenzwerte", {"M-b", "g"}, {{"Grenzwerte anzeigen", "►"}, {"Grenzwerte ändern", "►"}}},
        // On 80 columns the third level covers part of the second.
        {"Grenzwerte anzeigen",
         {"M-b", "g", "r"},
         {{"Grenzwerte Vfg 306/97", ""}, {"Grenzwerte VDE 0848", ""}}},
        {"Grenzwerte ändern",
         {"M-b", "g", "z"},
         {{"Herzschrittmacher-Werte", ""}, {"Personenschutz-Werte", ""}}},
        {"Optionen", {"M-p"}, {{"Toggle video", ""}, {"DOS Shell", ""}}},
        {"Editieren",
         {"M-e"},
         {{"Ergebnis-Text", "Alt+E"},
          {"Datenblatt", "Alt+D"},
          {"Info-Text", "Alt+I"},
          {"Vorhandene Datei", "F7"},
          {"Neue Datei", "Shift+F7"},
          {"Speichern", "Ctrl+F7"},
          {"Speichern als", "Alt+F7"},
          {"Rückgängig", "Alt+Back"},
          {"Ausschneiden", "Shift+Del"},
          {"Kopieren", "Ctrl+Ins"},
          {"Einfügen", "Shift+Ins"},
          {"Löschen", "Ctrl+Del"},
          {"Zwischenablage anzeigen", ""}}},
        {"Window",
         {"M-w"},
         {{"Nebeneinander", ""},
          {"Überlappend", ""},
          {"Alle Schließen", ""},
          {"Größe/Position", "Strg+F5"},
          {"Vergrößern", "F5"},
          {"Nächstes", "F6"},
          {"Vorheriges", "Shift+F6"},
          {"Schließen...", "Alt+F3"}}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        driver_.SendKeys(c.keys);
        ASSERT_TRUE(driver_.WaitFor("│ " + std::string(c.items.back().text))) << driver_.Screen();
        for (const Item& item : c.items) {
            SCOPED_TRACE(item.text);
            const std::string line = MenuLine(item.text);
            ASSERT_FALSE(line.empty()) << driver_.Screen();
            // The key text stands at the right edge of the menu.
            if (*item.keyText != '\0') {
                EXPECT_NE(line.find(std::string(item.keyText) + " │"), std::string::npos) << line;
            }
        }
        driver_.SendKeys({"Escape", "Escape", "Escape"});
        ASSERT_TRUE(driver_.WaitUntilGone("│ " + std::string(c.items.back().text)));
    }
    // A shortcut key acts from inside an open submenu too.
    driver_.SendKeys({"M-b", "g"});
    ASSERT_TRUE(driver_.WaitFor("│ Grenzwerte anzeigen"));
    driver_.SendKey("M-x");
    EXPECT_EQ(driver_.WaitForExit(), 0);
}

TEST_F(MenusTest, TileAndCascadeAreGreyedWhileNoWindowIsOpen) {
    driver_.SendKey("M-w");
    ASSERT_TRUE(driver_.WaitFor("│ Nebeneinander"));
    // An enabled item shows its hot letter underlined, a greyed one does not.
    auto lineWithAttributes = [this](const std::string& text) {
        const std::string screen = driver_.ScreenWithAttributes();
        const std::size_t at = screen.find(text);
        if (at == std::string::npos) return std::string();
        const std::size_t begin = screen.rfind('\n', at) + 1;
        return screen.substr(begin, screen.find('\n', at) - begin);
    };
    // A greyed item is drawn in the inactive colour (dark grey) right from its first cell.
    auto greyed = [&](const std::string& text) {
        return lineWithAttributes(text).find("\033[90m " + text) != std::string::npos;
    };
    EXPECT_TRUE(greyed("Nebeneinander"));
    EXPECT_TRUE(greyed("Überlappend"));
    EXPECT_FALSE(greyed("Alle Schließen"));
    // Without a window, the commands for the active window cannot act either.
    EXPECT_TRUE(greyed("Vorheriges"));
}

TEST_F(MenusTest, AWindowCommandIsGreyedUntilAWindowIsThere) {
    auto closeItemGreyed = [this] {
        const std::string screen = driver_.ScreenWithAttributes();
        return screen.find("\033[90m Schließen...") != std::string::npos;
    };
    driver_.SendKey("M-w");
    ASSERT_TRUE(driver_.WaitFor("│ Schließen..."));
    EXPECT_TRUE(closeItemGreyed());
    driver_.SendKeys({"Escape", "F10", "Enter", "l"});
    ASSERT_TRUE(driver_.WaitFor("Kalender")) << driver_.Screen();
    driver_.SendKey("M-w");
    ASSERT_TRUE(driver_.WaitFor("│ Schließen..."));
    EXPECT_FALSE(closeItemGreyed());
    // And it acts: the calendar goes.
    driver_.SendKey("s");
    EXPECT_TRUE(driver_.WaitUntilGone("Kalender")) << driver_.Screen();
}

TEST_F(MenusTest, TheSystemMenuOpensTheTitleBoxAndTheStoredDialogs) {
    // "~C~opyRight": the program title box at its bounds (17, 5, 63, 17) on the desktop.
    driver_.SendKeys({"F10", "Enter", "c"});
    ASSERT_TRUE(driver_.WaitFor("S O R A - B e r e c h n u n g e n")) << driver_.Screen();
    EXPECT_NE(driver_.Screen().find("nach Vfg 306/97 und DIN VDE 0848"), std::string::npos);
    EXPECT_NE(driver_.Screen().find("Information"), std::string::npos);
    std::string top;
    for (const auto& line : driver_.Lines()) {
        if (line.find("┌") != std::string::npos) top = line;
    }
    std::string frame;
    for (int i = 0; i < 44; ++i) frame += "─";
    std::string desktop;  // the 17 cells left and right of the box
    for (int i = 0; i < 17; ++i) desktop += "░";
    EXPECT_EQ(top, desktop + "┌" + frame + "┐" + desktop);
    driver_.SendKey("Enter");
    ASSERT_TRUE(driver_.WaitUntilGone("S O R A - B e r e c h n u n g e n"));

    // "G~r~enzwerte VDE 0848": the stored limits box.
    driver_.SendKeys({"F10", "Enter", "r"});
    ASSERT_TRUE(driver_.WaitFor("Grenzwerte der Ersatzfeldstärke Eg")) << driver_.Screen();
    const std::string screen = driver_.Screen();
    for (const char* row : {"│        f < 0.9      │ 300", "│  0.9 ≤ f < 10       │ 275 / f",
                            "│   10 ≤ f < 400      │ 27.5", "│  400 ≤ f < 2000     │ 1.37 · √f",
                            "│ 2000 ≤ f            │ 61.4"}) {
        EXPECT_NE(screen.find(row), std::string::npos) << row;
    }
    driver_.SendKey("Escape");
    ASSERT_TRUE(driver_.WaitUntilGone("Grenzwerte der Ersatzfeldstärke Eg"));

    // "~V~ersion": the about box again.
    driver_.SendKeys({"F10", "Enter", "v"});
    EXPECT_TRUE(driver_.WaitFor("Hilfe zu jedem Menüpunkt")) << driver_.Screen();
}

}  // namespace
}  // namespace sora::e2e
