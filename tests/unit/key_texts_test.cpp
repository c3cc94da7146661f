/*
 * Checks the key and hot-letter texts of menus and dialogs. ParseKeyName reads a key text into a
 * KeyChord. The hot-text functions turn a part marked with tildes into the toolkit's '&' form,
 * remove the marks, or split the text into hot and plain segments. AlignMenuKeyTexts pads labels
 * so their key texts end at one column.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/model/hot_text.h"
#include "ui/model/key_names.h"

namespace sora::ui {
namespace {

TEST(ParseKeyName, AcceptsTheProgramsKeyTexts) {
    struct Case {
        const char* name;
        KeyChord chord;
    };
    // The flags are Shift, Ctrl and Alt in that order. Modifiers match in any case, "Strg" means
    // Ctrl, a single letter is upper-cased, and "Back" and "Entf" become "Backspace" and "Del".
    const Case cases[] = {
        {"F1", {false, false, false, "F1"}},
        {"Alt+X", {false, false, true, "X"}},
        {"alt+x", {false, false, true, "X"}},
        {"Strg+F5", {false, true, false, "F5"}},
        {"Ctrl+F7", {false, true, false, "F7"}},
        {"Shift+F7", {true, false, false, "F7"}},
        {"Alt+Back", {false, false, true, "Backspace"}},
        {"Shift+Del", {true, false, false, "Del"}},
        {"Ctrl+Ins", {false, true, false, "Ins"}},
        {"Strg+Entf", {false, true, false, "Del"}},
        {"Shift+Ctrl+F12", {true, true, false, "F12"}},
        {"Tab", {false, false, false, "Tab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chord = ParseKeyName(c.name);
        ASSERT_TRUE(chord.has_value());
        EXPECT_EQ(*chord, c.chord);
    }
}

TEST(ParseKeyName, RefusesWhatNoKeyIs) {
    // Refused are empty parts, an unknown modifier, function keys outside F1 to F12 or with a
    // leading zero, a repeated modifier, a two-letter key and modifiers without a key.
    for (const char* name :
         {"", "Alt+", "+X", "Meta+X", "F0", "F13", "F01", "Alt+Alt+X", "XY", "Alt+Ctrl"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ParseKeyName(name).has_value());
    }
}

TEST(HotText, MarksTheHotLetterForTheToolkit) {
    struct Case {
        const char* text;
        const char* toolkit;
        const char* plain;
    };
    // The marked part may be a multibyte letter, a symbol or several characters, and the toolkit
    // mark goes right before it.
    const Case cases[] = {
        {"~B~earbeitung ", "&Bearbeitung ", "Bearbeitung "},
        {"Nä~c~hstes", "Nä&chstes", "Nächstes"},
        {"L~ö~schen", "L&öschen", "Löschen"},
        {"~≡~", "&≡", "≡"},
        {"~F1~ Hilfe", "&F1 Hilfe", "F1 Hilfe"},
        {"Ohne", "Ohne", "Ohne"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToToolkitHotText(c.text), c.toolkit);
        EXPECT_EQ(StripHotMarks(c.text), c.plain);
    }
    const auto segments = SplitHotText("~Alt+X~ Ende");
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].text, "Alt+X");
    EXPECT_TRUE(segments[0].hot);
    EXPECT_EQ(segments[1].text, " Ende");
    EXPECT_FALSE(segments[1].hot);
}

TEST(HotText, TildeHotLetterBecomesTheToolkitMark) {
    struct Case {
        const char* text;
        const char* expected;
    };
    static const Case cases[] = {{"~R~echnen", "&Rechnen"},
                                 {"Re~s~et", "Re&set"},
                                 {"Ä~n~dern", "Ä&ndern"},
                                 {"O~K~", "O&K"},
                                 {"Ende", "Ende"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToToolkitHotText(c.text), c.expected);
    }
}

TEST(AlignMenuKeyTexts, PutsKeyTextsAtTheRightEdgeCountingCharacters) {
    const std::vector<MenuLabel> items = {
        {"~R~ückgängig", "Alt+Back"},
        {"L~ö~schen", "Ctrl+Del"},
        {"~Z~wischenablage anzeigen", ""},
        {"~E~nde", "F9"},
    };
    // "Zwischenablage anzeigen" (23) is the widest.
    const std::vector<std::string> expected = {
        "~R~ückgängig" + std::string(5, ' ') + "Alt+Back",
        "L~ö~schen" + std::string(8, ' ') + "Ctrl+Del",
        "~Z~wischenablage anzeigen",
        "~E~nde" + std::string(17, ' ') + "F9",
    };
    // Characters are counted, not bytes, and tildes are ignored. Every row with a key text ends at
    // 23, the widest label, for example "Rückgängig" 10 + 5 spaces + "Alt+Back" 8.
    EXPECT_EQ(AlignMenuKeyTexts(items), expected);
    // A single item keeps a gap of two spaces between its label and its key text.
    EXPECT_EQ(AlignMenuKeyTexts({{"~E~nde", "Alt+X"}}), std::vector<std::string>{"~E~nde  Alt+X"});
}

}  // namespace
}  // namespace sora::ui
