#pragma once
// What an editor window does with its text, without a screen: the cursor and the selection
// (the anchor is the other end), cursor moves as the classic editor keys make them, typing
// in insert or overwrite mode, the clipboard commands, undo and redo. Positions are byte
// offsets of the UTF-8 text, always at a character boundary; columns are screen cells
// (display_cells.h), counted from 0.
#include <cstddef>
#include <string>
#include <string_view>

#include "ui/model/display_cells.h"
#include "ui/model/text_buffer.h"

namespace sora::ui {

class EditorModel {
  public:
    TextBuffer& Buffer() { return buffer_; }
    const TextBuffer& Buffer() const { return buffer_; }

    std::size_t Cursor() const { return cursor_; }
    std::size_t Anchor() const { return anchor_; }
    bool HasSelection() const { return cursor_ != anchor_; }
    std::size_t SelectionStart() const { return cursor_ < anchor_ ? cursor_ : anchor_; }
    std::size_t SelectionEnd() const { return cursor_ < anchor_ ? anchor_ : cursor_; }
    std::size_t CursorLine() const { return buffer_.LineOf(cursor_); }
    std::size_t CursorColumn() const { return ColumnOf(cursor_); }

    // How control characters show; a code page 437 file shows the PC's symbols.
    ControlLook Controls() const { return controls_; }
    void SetControls(ControlLook look) { controls_ = look; }

    bool Overwrite() const { return overwrite_; }
    void ToggleOverwrite() { overwrite_ = !overwrite_; }

    // Moves; with select the anchor stays, else it follows the cursor.
    void MoveTo(std::size_t pos, bool select);
    void MoveLeft(bool select);
    void MoveRight(bool select);
    // Up and down keep the column the cursor had before the first of them.
    void MoveUp(bool select) { MoveLines(-1, select); }
    void MoveDown(bool select) { MoveLines(1, select); }
    void MovePageUp(std::size_t rows, bool select) { MoveLines(-static_cast<long>(rows), select); }
    void MovePageDown(std::size_t rows, bool select) { MoveLines(static_cast<long>(rows), select); }
    void MoveHome(bool select);
    void MoveEnd(bool select);
    void MoveDocStart(bool select) { MoveTo(0, select); }
    void MoveDocEnd(bool select) { MoveTo(buffer_.Length(), select); }
    void MoveWordLeft(bool select);
    void MoveWordRight(bool select);
    // line is 0-based and clamped to the text.
    void GoToLine(std::size_t line);
    void SelectWordAt(std::size_t pos);
    void SelectAll();

    // Typing: text replaces the selection; in overwrite mode a character replaces the
    // one under the cursor (never the line end).
    void Type(std::string_view text);
    // Tab inserts a tab character (shown up to the next multiple of 8).
    void InsertTab() { Type("\t"); }
    // Enter starts a new line with the indent (blanks and tabs) of the current one.
    void NewLine();
    void Backspace();
    void DeleteForward();

    std::string SelectedText() const;
    // Cut returns the text it removed.
    std::string Cut();
    void Paste(std::string_view text);
    // Removes the selection.
    void Clear();
    bool Undo();
    bool Redo();
    // Replaces the whole text (the clipboard holds only the last text cut or copied).
    void SetText(std::string_view text);

    // Columns and positions within a line.
    std::size_t ColumnOf(std::size_t pos) const;
    // The position in line whose character covers column, or the line's end.
    std::size_t PositionAtColumn(std::size_t line, std::size_t column) const;
    // The character at pos and the position after it.
    char32_t CharAt(std::size_t pos, std::size_t& next) const;
    std::size_t NextPosition(std::size_t pos) const;
    std::size_t PreviousPosition(std::size_t pos) const;

    // The lines that edits changed since the last TakeDamage; a view redraws only those.
    struct Damage {
        bool any = false;
        std::size_t firstLine = 0;
        std::size_t lastLine = 0;
        // Lines came or went: every line from firstLine down changed place.
        bool linesMoved = false;
    };
    Damage TakeDamage();

  private:
    void MoveLines(long delta, bool select);
    void Place(std::size_t pos, bool select);
    void EraseSelection(UndoJoin join);
    void Note(std::size_t firstLine, std::size_t lastLine, bool linesMoved);
    void InsertAtCursor(std::string_view text, UndoJoin join);

    TextBuffer buffer_;
    std::size_t cursor_ = 0;
    std::size_t anchor_ = 0;
    // The column that up and down aim for; kNoColumn when the next vertical move takes
    // the cursor's own.
    static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);
    std::size_t goalColumn_ = kNoColumn;
    bool overwrite_ = false;
    ControlLook controls_ = ControlLook::Caret;
    Damage damage_;
};

}  // namespace sora::ui
