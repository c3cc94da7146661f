/*
 * Checks the editor model by loading a text with a marked cursor and selection, running key and
 * command calls on it, and comparing the marked result. Load and Marked convert between the caret
 * notation and the model, so each table case is a before text, an action and an expected after
 * text. Further tests check screen columns for tabs, control and wide characters, and the cells
 * drawn for single characters. The last test checks the line range the model reports as damaged
 * after an edit.
 */
#include "ui/model/editor_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sora::ui {
namespace {

// Texts in caret notation: "|" is the cursor, "^" the anchor (left out when there is no
// selection). "ab|c^d" is "abcd" with "c" selected and the cursor before it.
void Load(EditorModel& model, const std::string& marked) {
    // Positions are byte offsets into the plain text, because they are taken from text.size()
    // while the marks are stripped out, so "ä" advances them by two.
    std::string text;
    std::size_t cursor = 0;
    std::size_t anchor = std::string::npos;
    for (const char ch : marked) {
        if (ch == '|') {
            cursor = text.size();
        } else if (ch == '^') {
            anchor = text.size();
        } else {
            text.push_back(ch);
        }
    }
    // The buffer is filled by asking PrepareFill for room of the exact length, copying the bytes
    // in, and confirming the same length with FinishFill.
    TextBuffer& buffer = model.Buffer();
    char* data = buffer.PrepareFill(text.size());
    text.copy(data, text.size());
    buffer.FinishFill(text.size());
    // A plain move to the anchor followed by a selecting move to the cursor leaves the anchor in
    // place. Without an anchor both moves land on the cursor and nothing is selected. For "ab|c^d"
    // this is MoveTo(3, false), then MoveTo(2, true).
    model.MoveTo(anchor == std::string::npos ? cursor : anchor, false);
    model.MoveTo(cursor, true);
}

std::string Marked(const EditorModel& model) {
    std::string text = model.Buffer().Text();
    const std::size_t cursor = model.Cursor();
    const std::size_t anchor = model.Anchor();
    // The mark at the larger offset goes in first so the smaller offset still points at the same
    // place: anchor 3 and cursor 2 in "abcd" give "abc^d", then "ab|c^d".
    if (anchor != cursor && anchor > cursor) text.insert(anchor, "^");
    text.insert(cursor, "|");
    // Here the anchor lies before the cursor, so it is inserted after the cursor mark, which does
    // not shift its offset.
    if (anchor != cursor && anchor < cursor) text.insert(anchor, "^");
    return text;
}

TEST(EditorModel, KeysAndCommandsChangeTextCursorAndSelection) {
    // Shared by the cut and copy cases through their captures; each of them writes it before
    // reading it, so neither depends on the other.
    std::string clipboard;
    using Action = std::function<void(EditorModel&)>;
    struct Case {
        const char* name;
        const char* before;
        Action action;
        const char* after;
    };
    const Case kCases[] = {
        {"typing inserts", "ab|c",
         [](EditorModel& m) {
             m.Type("x");
             m.Type("ä");
         },
         "abxä|c"},
        {"typing replaces the selection", "a|bc^d", [](EditorModel& m) { m.Type("x"); }, "ax|d"},
        {"overwrite replaces the character", "a|bc",
         [](EditorModel& m) {
             // In overwrite mode a typed character replaces the one after the cursor, and at the
             // text end it appends: x replaces b, y replaces c, and z is added.
             m.ToggleOverwrite();
             m.Type("x");
             m.Type("y");
             m.Type("z");
         },
         "axyz|"},
        {"overwrite never eats the line end", "a|\nb",
         [](EditorModel& m) {
             // The cursor sits on the "\n", which is kept, so x is inserted in front of it.
             m.ToggleOverwrite();
             m.Type("x");
         },
         "ax|\nb"},
        {"tab inserts a tab character", "a|b", [](EditorModel& m) { m.InsertTab(); }, "a\t|b"},
        {"enter keeps the indent", "  \tab|cd", [](EditorModel& m) { m.NewLine(); },
         "  \tab\n  \t|cd"},
        {"enter inside the indent takes only what is before the cursor", "  |  x",
         [](EditorModel& m) { m.NewLine(); }, "  \n  |  x"},
        {"backspace removes a whole character", "aä|b", [](EditorModel& m) { m.Backspace(); },
         "a|b"},
        {"backspace at a line start joins lines", "ab\n|cd", [](EditorModel& m) { m.Backspace(); },
         "ab|cd"},
        {"delete at a line end joins lines", "ab|\ncd", [](EditorModel& m) { m.DeleteForward(); },
         "ab|cd"},
        {"delete removes the selection", "a^bc|d", [](EditorModel& m) { m.DeleteForward(); },
         "a|d"},
        {"shift+right selects", "|abc",
         [](EditorModel& m) {
             m.MoveRight(true);
             m.MoveRight(true);
         },
         "^ab|c"},
        {"a plain move drops the selection", "^ab|c", [](EditorModel& m) { m.MoveRight(false); },
         "abc|"},
        {"up and down keep the column", "abcdef\nab\nabcd|ef",
         [](EditorModel& m) {
             // From column 4 the first move reaches the two-column line "ab" and stops at its end;
             // the second move returns to column 4, so the wanted column survives a shorter line.
             m.MoveUp(false);
             m.MoveUp(false);
         },
         "abcd|ef\nab\nabcdef"},
        {"up into a tab lands before the tab", "\tx\nabcde|",
         [](EditorModel& m) { m.MoveUp(false); }, "|\tx\nabcde"},
        {"shift+down selects to the same column", "a|bc\ndef",
         [](EditorModel& m) { m.MoveDown(true); }, "a^bc\nd|ef"},
        {"home and end", "ab|cd\nx",
         [](EditorModel& m) {
             m.MoveEnd(false);
             m.MoveHome(true);
         },
         "|abcd^\nx"},
        {"document end and start", "a\nb|\nc",
         [](EditorModel& m) {
             // The anchor stays at the document end while the cursor goes to position 0, so the
             // whole text is selected backwards.
             m.MoveDocEnd(false);
             m.MoveDocStart(true);
         },
         "|a\nb\nc^"},
        {"page down moves by the rows", "|1\n2\n3\n4\n5",
         [](EditorModel& m) { m.MovePageDown(3, false); }, "1\n2\n3\n|4\n5"},
        {"page up stops at the first line", "ab\ncd|",
         [](EditorModel& m) { m.MovePageUp(9, false); }, "ab|\ncd"},
        {"word right to the next word", "|foo  bar.baz",
         [](EditorModel& m) {
             // The first step skips the two spaces and lands at the start of "bar". The second
             // stops before the ".", which is not taken as part of "bar".
             m.MoveWordRight(false);
             m.MoveWordRight(false);
         },
         "foo  bar|.baz"},
        {"word right over a line end", "foo|  \n  bar",
         [](EditorModel& m) { m.MoveWordRight(false); }, "foo  \n  |bar"},
        {"word left selects back to the word start", "foo bär  |x",
         [](EditorModel& m) { m.MoveWordLeft(true); }, "foo |bär  ^x"},
        {"double-click selects the word", "ab cd|ef gh",
         [](EditorModel& m) { m.SelectWordAt(m.Cursor()); }, "ab ^cdef| gh"},
        {"cut removes and keeps the text", "a^bc|d",
         [&clipboard](EditorModel& m) {
             // Cut returns the removed "bc" and leaves "a|d"; pasting it at the end then gives
             // "adbc".
             clipboard = m.Cut();
             m.MoveDocEnd(false);
             m.Paste(clipboard);
         },
         "adbc|"},
        {"copy keeps the selection", "a^b\nc|d",
         [&clipboard](EditorModel& m) {
             // SelectedText copies without removing, even across a line end; the plain move then
             // drops the selection before pasting at the start.
             clipboard = m.SelectedText();
             m.MoveDocStart(false);
             m.Paste(clipboard);
         },
         "b\nc|ab\ncd"},
        {"paste replaces the selection", "a^bc|d", [](EditorModel& m) { m.Paste("XY"); }, "aXY|d"},
        {"clear removes the selection", "^ab|c", [](EditorModel& m) { m.Clear(); }, "|c"},
        {"undo takes back a typed run at once", "ab|",
         [](EditorModel& m) {
             // Two Type calls in a row form one undo step, so a single Undo takes back both
             // characters.
             m.Type("c");
             m.Type("d");
             m.Undo();
         },
         "ab|"},
        {"undo restores a cut", "a^bc|d",
         [](EditorModel& m) {
             m.Cut();
             m.Undo();
         },
         "abc|d"},
        {"undo of typing over a selection is one step", "a^bc|d",
         [](EditorModel& m) {
             // Replacing the selection and the next typed character form one undo step, which
             // restores "bc" with the cursor after it but without the selection.
             m.Type("x");
             m.Type("y");
             m.Undo();
         },
         "abc|d"},
        {"a move ends the typed run", "|",
         [](EditorModel& m) {
             // The cursor moves break the typed run, so Undo removes only the "b".
             m.Type("a");
             m.MoveLeft(false);
             m.MoveRight(false);
             m.Type("b");
             m.Undo();
         },
         "a|"},
        {"redo after undo", "a|",
         [](EditorModel& m) {
             // Redo reapplies the paste, including the cursor position after it.
             m.Paste("bc");
             m.Undo();
             m.Redo();
         },
         "abc|"},
    };
    // Each case gets a fresh model, and SCOPED_TRACE attaches the case name to any failure.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EditorModel model;
        Load(model, c.before);
        c.action(model);
        EXPECT_EQ(Marked(model), c.after);
    }
}

TEST(EditorModel, ColumnsCountTabsControlsAndWideCharacters) {
    struct Case {
        const char* line;
        std::size_t column;  // of the line's end
        ControlLook controls;
    };
    const auto caret = ControlLook::Caret;
    const auto pc = ControlLook::PcSymbol;
    // Columns are screen cells. In "ab\tc" the tab runs from column 2 to 8, so c ends at 9, and in
    // "1234567\tx" the tab takes one cell. The escape character takes two cells as "^[" in caret
    // look but one as a PC symbol. "日本" takes two cells per character, and "Dämpfung" counts
    // characters, not bytes.
    const Case kCases[] = {
        {"ab\tc", 9, caret},    {"\t\t", 16, caret}, {"1234567\tx", 9, caret},
        {"a\x1b[", 4, caret},   {"a\x1b[", 3, pc},   {"\x15 1\t", 8, pc},
        {"Dämpfung", 8, caret}, {"日本", 4, caret},  {"e\u0301", 2, caret},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        EditorModel model;
        model.SetControls(c.controls);
        // Appending "|" to the line puts the cursor at its end.
        Load(model, std::string(c.line) + "|");
        EXPECT_EQ(model.CursorColumn(), c.column);
        // A click on the last column lands before the last character.
        const std::size_t last = model.PreviousPosition(model.Cursor());
        // For "日本" column 3 is the second cell of "本", and the lookup still yields the position
        // before "本".
        EXPECT_EQ(model.PositionAtColumn(0, c.column - 1), last);
    }
}

TEST(DisplayCells, NoControlCharacterReachesTheScreen) {
    struct Case {
        char32_t ch;
        ControlLook controls;
        std::u32string shown;
        bool standIn;
    };
    static const Case kCases[] = {
        {U'\x1b', ControlLook::Caret, U"^[", true},
        {U'\x7f', ControlLook::Caret, U"^?", true},
        {U'\x15', ControlLook::PcSymbol, U"§", false},
        {U'\x1b', ControlLook::PcSymbol, U"←", false},
        {U'\0', ControlLook::PcSymbol, U"^@", true},
        {U'\x9b', ControlLook::Caret, U"·", true},
        {U'\u202e', ControlLook::Caret, U"·", true},
        {U'\t', ControlLook::PcSymbol, U"   ", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<unsigned>(c.ch));
        std::u32string cells;
        EXPECT_EQ(AppendCells(cells, c.ch, 5, c.controls), c.standIn);
        EXPECT_EQ(cells, c.shown);
        // CellWidth must agree with the number of cells AppendCells wrote, so layout and drawing
        // count alike.
        EXPECT_EQ(CellWidth(c.ch, 5, c.controls), cells.size());
    }
}

TEST(EditorModel, DamageNamesOnlyTheTypedLine) {
    EditorModel model;
    Load(model, "one\ntwo|\nthree");
    // Clears the damage left by loading, so the next result reflects only the typing.
    model.TakeDamage();
    model.Type("x");
    auto damage = model.TakeDamage();
    EXPECT_TRUE(damage.any);
    EXPECT_EQ(damage.firstLine, 1u);
    EXPECT_EQ(damage.lastLine, 1u);
    EXPECT_FALSE(damage.linesMoved);
    model.NewLine();
    damage = model.TakeDamage();
    EXPECT_EQ(damage.firstLine, 1u);
    EXPECT_TRUE(damage.linesMoved);
    // Damage once taken is reset, so a second call finds none.
    EXPECT_FALSE(model.TakeDamage().any);
}

}  // namespace
}  // namespace sora::ui
