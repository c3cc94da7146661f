/*
 * Carries out the editor commands on a TextBuffer by byte positions. Positions turn into
 * characters through CharAt and step by whole characters through NextPosition and
 * PreviousPosition; columns come from adding CellWidth values with the current ControlLook. Moves
 * pass through MoveTo or Place, which also close the run of typing in the undo history; vertical
 * moves go through Place alone, so goalColumn_ survives them. Edits run through InsertAtCursor and
 * EraseSelection, which collapse the selection, note the changed lines for TakeDamage and reset
 * the goal column. The UndoJoin passed with each step makes the erase and insert of one command a
 * single undo step.
 */
#include "ui/model/editor_model.h"

#include <algorithm>
#include <cstring>

#include "ui/model/display_cells.h"

namespace sora::ui {
namespace {

enum class CharClass { Blank, LineEnd, Word, Punctuation };

// ASCII letters, digits, underscore and every code from 0xC0 up count as word characters;
// everything else, controls included, is punctuation.
CharClass ClassOf(char32_t ch) {
    if (ch == U' ' || ch == U'\t') return CharClass::Blank;
    if (ch == U'\n') return CharClass::LineEnd;
    if ((ch >= U'0' && ch <= U'9') || (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') ||
        ch == U'_' || ch >= 0xC0) {
        return CharClass::Word;
    }
    return CharClass::Punctuation;
}

}  // namespace

// pos must lie inside the text. Non-ASCII is decoded from at most 4 bytes (fewer near the end)
// with DecodeAt, which turns a malformed byte into U+FFFD on its own, so next moves forward by at
// least one byte.
char32_t EditorModel::CharAt(std::size_t pos, std::size_t& next) const {
    const char lead = buffer_.At(pos);
    if (static_cast<unsigned char>(lead) < 0x80) {
        next = pos + 1;
        return static_cast<unsigned char>(lead);
    }
    char bytes[4];
    const std::size_t count = std::min<std::size_t>(4, buffer_.Length() - pos);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = buffer_.At(pos + i);
    std::size_t used = 0;
    const char32_t ch = DecodeAt(std::string_view(bytes, count), used);
    next = pos + used;
    return ch;
}

std::size_t EditorModel::NextPosition(std::size_t pos) const {
    if (pos >= buffer_.Length()) return buffer_.Length();
    std::size_t next = pos;
    CharAt(pos, next);
    return next;
}

// Backs up over at most three continuation bytes to a candidate lead, then accepts it only if its
// character ends exactly at pos. For C3 A9 and pos 2 this gives 0. For 'a' followed by a stray A9
// and pos 2, decoding from 0 ends at 1, so the result is 1.
std::size_t EditorModel::PreviousPosition(std::size_t pos) const {
    if (pos == 0) return 0;
    std::size_t start = pos - 1;
    while (start > 0 && pos - start < 4 && IsUtf8Continuation(buffer_.At(start))) --start;
    // Bytes that do not form one character with their lead are single characters.
    return NextPosition(start) == pos ? start : pos - 1;
}

// Widths are added from the line start because a tab's width depends on its column: for "a\tb" at
// pos 2, 'a' gives 1 and the tab at column 1 gives 7, so the column is 8.
std::size_t EditorModel::ColumnOf(std::size_t pos) const {
    std::size_t column = 0;
    for (std::size_t at = buffer_.LineStart(buffer_.LineOf(pos)); at < pos;) {
        const char32_t ch = CharAt(at, at);
        column += CellWidth(ch, column, controls_);
    }
    return column;
}

// Stops before a character that would pass column, so a column inside a tab or wide character
// gives that character's start: in "\tx", column 4 returns the line start. A column beyond the
// line gives its end.
std::size_t EditorModel::PositionAtColumn(std::size_t line, std::size_t column) const {
    const std::size_t end = buffer_.LineEnd(line);
    std::size_t cells = 0;
    std::size_t pos = buffer_.LineStart(line);
    while (pos < end && cells < column) {
        std::size_t next = pos;
        const std::size_t width = CellWidth(CharAt(pos, next), cells, controls_);
        if (cells + width > column) break;
        cells += width;
        pos = next;
    }
    return pos;
}

// Closing the typing run makes the next typed text a new undo step after any move. goalColumn_ is
// left alone here, so vertical moves keep it.
void EditorModel::Place(std::size_t pos, bool select) {
    cursor_ = pos;
    if (!select) anchor_ = pos;
    buffer_.History().CloseTyping();
}

void EditorModel::MoveTo(std::size_t pos, bool select) {
    Place(std::min(pos, buffer_.Length()), select);
    goalColumn_ = kNoColumn;
}

void EditorModel::MoveLeft(bool select) { MoveTo(PreviousPosition(cursor_), select); }

void EditorModel::MoveRight(bool select) { MoveTo(NextPosition(cursor_), select); }

void EditorModel::MoveLines(long delta, bool select) {
    const long line = static_cast<long>(CursorLine());
    const long last = static_cast<long>(buffer_.LineCount()) - 1;
    const long target = std::clamp(line + delta, 0L, last);
    if (goalColumn_ == kNoColumn) goalColumn_ = CursorColumn();
    Place(PositionAtColumn(static_cast<std::size_t>(target), goalColumn_), select);
}

void EditorModel::MoveHome(bool select) { MoveTo(buffer_.LineStart(CursorLine()), select); }

void EditorModel::MoveEnd(bool select) { MoveTo(buffer_.LineEnd(CursorLine()), select); }

void EditorModel::MoveWordLeft(bool select) {
    // Back over blanks and line ends, then to the start of the word or run of punctuation.
    std::size_t pos = cursor_;
    while (pos > 0) {
        const std::size_t previous = PreviousPosition(pos);
        std::size_t next = previous;
        const CharClass kind = ClassOf(CharAt(previous, next));
        if (kind != CharClass::Blank && kind != CharClass::LineEnd) break;
        pos = previous;
    }
    // After the blanks, the character before pos decides whether a word or a punctuation run is
    // crossed.
    if (pos > 0) {
        std::size_t next = 0;
        const CharClass word = ClassOf(CharAt(PreviousPosition(pos), next));
        while (pos > 0) {
            const std::size_t previous = PreviousPosition(pos);
            if (ClassOf(CharAt(previous, next)) != word) break;
            pos = previous;
        }
    }
    MoveTo(pos, select);
}

void EditorModel::MoveWordRight(bool select) {
    // Past the word or run of punctuation under the cursor, then over blanks and line
    // ends to the start of the next one.
    const std::size_t length = buffer_.Length();
    std::size_t pos = cursor_;
    if (pos < length) {
        std::size_t next = pos;
        const CharClass word = ClassOf(CharAt(pos, next));
        // A cursor on a blank or a line end skips nothing here and goes straight to the loop
        // below.
        if (word == CharClass::Word || word == CharClass::Punctuation) {
            while (pos < length && ClassOf(CharAt(pos, next)) == word) pos = next;
        }
    }
    while (pos < length) {
        std::size_t next = pos;
        const CharClass kind = ClassOf(CharAt(pos, next));
        if (kind != CharClass::Blank && kind != CharClass::LineEnd) break;
        pos = next;
    }
    MoveTo(pos, select);
}

void EditorModel::GoToLine(std::size_t line) {
    // LineCount is taken to be at least 1, so the last line index is LineCount() - 1.
    line = std::min(line, buffer_.LineCount() - 1);
    MoveTo(buffer_.LineStart(line), false);
}

void EditorModel::SelectWordAt(std::size_t pos) {
    pos = std::min(pos, buffer_.Length());
    const std::size_t line = buffer_.LineOf(pos);
    const std::size_t lineStart = buffer_.LineStart(line);
    const std::size_t lineEnd = buffer_.LineEnd(line);
    // At the line's end the word before it counts.
    if (pos == lineEnd && pos > lineStart) pos = PreviousPosition(pos);
    // An empty line has no word, so the cursor is just placed there.
    if (pos == lineEnd) {
        MoveTo(pos, false);
        return;
    }
    std::size_t next = pos;
    // The character under pos decides the class, so on blanks the run of blanks is selected; both
    // scans stop at the line's bounds.
    const CharClass word = ClassOf(CharAt(pos, next));
    std::size_t start = pos;
    while (start > lineStart) {
        const std::size_t previous = PreviousPosition(start);
        if (ClassOf(CharAt(previous, next)) != word) break;
        start = previous;
    }
    std::size_t end = pos;
    while (end < lineEnd && ClassOf(CharAt(end, next)) == word) end = next;
    // The anchor goes to the word's start and the cursor to its end.
    MoveTo(start, false);
    MoveTo(end, true);
}

void EditorModel::SelectAll() {
    MoveTo(0, false);
    MoveTo(buffer_.Length(), true);
}

void EditorModel::Note(std::size_t firstLine, std::size_t lastLine, bool linesMoved) {
    if (!damage_.any) {
        damage_ = {true, firstLine, lastLine, linesMoved};
        return;
    }
    damage_.firstLine = std::min(damage_.firstLine, firstLine);
    damage_.lastLine = std::max(damage_.lastLine, lastLine);
    damage_.linesMoved = damage_.linesMoved || linesMoved;
}

EditorModel::Damage EditorModel::TakeDamage() {
    const Damage damage = damage_;
    damage_ = Damage{};
    return damage;
}

void EditorModel::InsertAtCursor(std::string_view text, UndoJoin join) {
    // The line is taken before the insert, while cursor_ still points into it; an inserted LF
    // shifts every line below, hence linesMoved.
    const std::size_t line = buffer_.LineOf(cursor_);
    buffer_.Insert(cursor_, text, join);
    cursor_ = anchor_ = cursor_ + text.size();
    Note(line, line, text.find('\n') != std::string_view::npos);
    goalColumn_ = kNoColumn;
}

void EditorModel::EraseSelection(UndoJoin join) {
    const std::size_t start = SelectionStart();
    const std::size_t end = SelectionEnd();
    // Both lines are taken before the erase, since afterwards end may lie past the text.
    const std::size_t firstLine = buffer_.LineOf(start);
    const std::size_t lastLine = buffer_.LineOf(end);
    buffer_.Erase(start, end - start, join);
    cursor_ = anchor_ = start;
    Note(firstLine, lastLine, firstLine != lastLine);
    goalColumn_ = kNoColumn;
}

void EditorModel::Type(std::string_view text) {
    if (text.empty()) return;
    if (HasSelection()) {
        // Replacing a selection is one undo step of erase plus insert; ContinueTyping lets the
        // next keystrokes join it.
        EraseSelection(UndoJoin::NewStep);
        InsertAtCursor(text, UndoJoin::SameStep);
        buffer_.History().ContinueTyping();
        return;
    }
    // At the line end overwrite mode inserts, so the LF is kept. Otherwise the next character is
    // selected and erased as part of the typing run, and the insert joins that same step.
    if (overwrite_ && cursor_ < buffer_.LineEnd(CursorLine())) {
        anchor_ = NextPosition(cursor_);
        EraseSelection(UndoJoin::Typing);
        InsertAtCursor(text, UndoJoin::SameStep);
        return;
    }
    InsertAtCursor(text, UndoJoin::Typing);
}

void EditorModel::NewLine() {
    const bool replacing = HasSelection();
    if (replacing) EraseSelection(UndoJoin::NewStep);
    // The line start is read after the erase, since the erase may have moved the cursor to another
    // line.
    const std::size_t lineStart = buffer_.LineStart(CursorLine());
    std::string text = "\n";
    // Only the indent before the cursor is copied: for "  \tfoo" with the cursor at 5 the text is
    // "\n  \t", and with the cursor at 1 it is "\n ".
    for (std::size_t pos = lineStart; pos < cursor_; ++pos) {
        const char ch = buffer_.At(pos);
        if (ch != ' ' && ch != '\t') break;
        text.push_back(ch);
    }
    InsertAtCursor(text, replacing ? UndoJoin::SameStep : UndoJoin::NewStep);
    buffer_.History().CloseTyping();
}

void EditorModel::Backspace() {
    // Without a selection one character before the cursor is selected and erased; at position 0
    // the selection stays empty.
    if (!HasSelection()) anchor_ = PreviousPosition(cursor_);
    EraseSelection(UndoJoin::NewStep);
}

void EditorModel::DeleteForward() {
    if (!HasSelection()) anchor_ = NextPosition(cursor_);
    EraseSelection(UndoJoin::NewStep);
}

std::string EditorModel::SelectedText() const {
    return buffer_.Text(SelectionStart(), SelectionEnd() - SelectionStart());
}

std::string EditorModel::Cut() {
    // The text is taken before the erase; with no selection it is empty and nothing changes.
    std::string text = SelectedText();
    if (HasSelection()) EraseSelection(UndoJoin::NewStep);
    return text;
}

void EditorModel::Paste(std::string_view text) {
    if (text.empty()) return;
    const bool replacing = HasSelection();
    if (replacing) EraseSelection(UndoJoin::NewStep);
    InsertAtCursor(text, replacing ? UndoJoin::SameStep : UndoJoin::NewStep);
    buffer_.History().CloseTyping();
}

void EditorModel::Clear() {
    if (HasSelection()) EraseSelection(UndoJoin::NewStep);
}

bool EditorModel::Undo() {
    if (!buffer_.CanUndo()) return false;
    // The buffer reports where the change was, and the cursor goes there. The changed lines are
    // not known here, so every line is marked as damaged.
    MoveTo(buffer_.Undo(), false);
    Note(0, buffer_.LineCount(), true);
    return true;
}

bool EditorModel::Redo() {
    if (!buffer_.CanRedo()) return false;
    MoveTo(buffer_.Redo(), false);
    Note(0, buffer_.LineCount(), true);
    return true;
}

void EditorModel::SetText(std::string_view text) {
    // The whole text is erased and the new text inserted through the history as one step, so a
    // single Undo brings back the old text.
    SelectAll();
    if (HasSelection()) EraseSelection(UndoJoin::NewStep);
    InsertAtCursor(text, UndoJoin::SameStep);
    buffer_.History().CloseTyping();
}

}  // namespace sora::ui
