/*
 * Draws and edits a text through an EditorModel, keeping the view's scroll position (topLine_,
 * leftColumn_) beside the model's cursor and selection. Each change, whether from a key, the mouse
 * or a command, runs between a Snapshot taken before it and Refresh after it. Refresh takes the
 * model's damage and scrolls the cursor into view. It then redraws only the rows that the damage,
 * a scroll or a moved selection touch, calls onChange_ when anything visible to the frame changed,
 * and flushes the terminal at once. Exceptions thrown by an edit go to onError_ instead of leaving
 * the event handler.
 */
#include "ui/editor_view.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "platform/utf8.h"
#include "ui/model/display_cells.h"
#include "ui/text.h"

namespace sora::ui {
namespace {

using finalcut::FKey;

// How far a wheel notch scrolls.
constexpr long kWheelLines = 3;

// How a cell is coloured: plain text, selected text, a visible substitute for a control character,
// or a selected substitute.
enum class CellLook : std::uint8_t { Text, Selected, Substitute, SelectedSubstitute };

// One screen cell or, when wide is set, one glyph that covers two cells.
struct Cell {
    char32_t ch;
    CellLook look;
    bool wide;
};

// Only Unicode scalar values from space upward count as typed: DEL, surrogates and codes past
// U+10FFFF are excluded, so HandleKey returns false for them.
bool IsTypedCharacter(FKey key) {
    const auto code = static_cast<std::uint32_t>(key);
    return code >= 0x20 && code != 0x7F && code < 0x110000 && !(code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace

EditorView::EditorView(finalcut::FWidget* parent) : Guarded<finalcut::FWidget>{parent} {
    setFocusable();
    setVisibleCursor();
}

// The cursor goes back to the start, and the pending damage is dropped because the whole view is
// redrawn. The scroll position resets. onChange_ is called unconditionally here, because no
// snapshot comparison is done.
void EditorView::TextReplaced() {
    model_.MoveTo(0, false);
    model_.TakeDamage();
    topLine_ = leftColumn_ = 0;
    if (isShown()) redraw();
    if (onChange_) onChange_();
}

// Runs through Apply, so the change of the modified flag reaches onChange_ and the frame.
void EditorView::MarkSaved() {
    Apply([this] { model_.Buffer().SetSavePoint(); });
}

std::string EditorView::PositionText() const {
    return std::to_string(model_.CursorLine() + 1) + ":" +
           std::to_string(model_.CursorColumn() + 1);
}

bool EditorView::CanPaste() const {
    return clipboard_ != nullptr && clipboard_->Model().Buffer().Length() > 0;
}

void EditorView::Undo() {
    Apply([this] { model_.Undo(); });
}

void EditorView::Redo() {
    Apply([this] { model_.Redo(); });
}

void EditorView::Cut() {
    if (clipboard_ == nullptr || !model_.HasSelection()) return;
    // Copy runs first, so the clipboard holds the selection before the model removes it.
    Copy();
    Apply([this] { model_.Cut(); });
}

void EditorView::Copy() {
    if (clipboard_ == nullptr || !model_.HasSelection()) return;
    clipboard_->SetText(model_.SelectedText());
}

void EditorView::Paste() {
    if (!CanPaste()) return;
    // The clipboard's whole buffer text is pasted.
    Apply([this] { model_.Paste(clipboard_->Model().Buffer().Text()); });
}

void EditorView::Clear() {
    Apply([this] { model_.Clear(); });
}

void EditorView::SetText(const std::string& text) {
    Apply([this, &text] { model_.SetText(text); });
}

void EditorView::GoToLine(std::size_t line) {
    Apply([this, line] {
        // The line number is 1-based here, and 0 is taken as the first line.
        model_.GoToLine(line > 0 ? line - 1 : 0);
        const std::size_t target = model_.CursorLine();
        const std::size_t half = Rows() / 2;
        topLine_ = target > half ? target - half : 0;
    });
}

// At least 1, so a zero-sized view still has a row and a column, and Rows() - 1 never wraps.
std::size_t EditorView::Rows() const { return std::max<std::size_t>(getHeight(), 1); }

std::size_t EditorView::Columns() const { return std::max<std::size_t>(getWidth(), 1); }

// Captures what Refresh compares against, both to decide whether to notify and to decide what to
// redraw.
EditorView::Snapshot EditorView::TakeSnapshot() const {
    return {model_.Cursor(), model_.Anchor(), topLine_,
            leftColumn_,     IsModified(),    model_.Overwrite()};
}

// Runs one edit. A failure is reported, but Refresh runs either way, so whatever the edit did
// change still shows.
void EditorView::Apply(const std::function<void()>& edit) {
    const Snapshot before = TakeSnapshot();
    try {
        edit();
    } catch (const std::bad_alloc&) {
        if (onError_) onError_({"Nicht genügend Arbeitsspeicher:", "die Änderung fehlt."});
    } catch (const std::exception& error) {
        if (onError_) onError_({"Unerwarteter Fehler:", error.what()});
    }
    Refresh(before);
}

void EditorView::Refresh(const Snapshot& before) {
    const EditorModel::Damage damage = model_.TakeDamage();
    // Must come before Redraw, because a scroll changes topLine_ or leftColumn_, and Redraw then
    // repaints every row.
    KeepCursorVisible();
    if (isShown()) Redraw(before, damage);
    const Snapshot after = TakeSnapshot();
    const bool changed = damage.any || after.cursor != before.cursor ||
                         after.anchor != before.anchor || after.modified != before.modified ||
                         after.overwrite != before.overwrite;
    // The window's frame shows the new position in the same update.
    if (changed && onChange_) onChange_();
    if (isShown()) ShowNow();
}

void EditorView::Redraw(const Snapshot& before, const EditorModel::Damage& damage) {
    const std::size_t rows = Rows();
    // The last line in view; Rows() is at least 1, so this stays valid for a zero-height view.
    const std::size_t lastVisible = topLine_ + rows - 1;
    // Draws the lines [first, last] that lie in the view.
    auto drawLines = [this, lastVisible](std::size_t first, std::size_t last) {
        if (last < topLine_ || first > lastVisible) return;
        DrawRows(std::max(first, topLine_) - topLine_, std::min(last, lastVisible) - topLine_);
    };
    // A scroll moves every row, so all of them are drawn.
    if (topLine_ != before.topLine || leftColumn_ != before.leftColumn) {
        DrawRows(0, rows - 1);
    } else {
        if (damage.any) {
            // When lines were inserted or removed, every line below the first damaged one has
            // shifted, so drawing continues to the bottom of the view.
            drawLines(damage.firstLine, damage.linesMoved ? lastVisible : damage.lastLine);
        }
        const bool hadSelection = before.cursor != before.anchor;
        const bool selectionMoved =
            before.cursor != model_.Cursor() || before.anchor != model_.Anchor();
        // If a selection existed before or exists now and its ends moved, the lines from the
        // lowest to the highest old or new end are repainted; this is not done when lines moved.
        // Ends are clamped to the buffer length, since old ends may lie past a shortened text.
        if ((hadSelection || model_.HasSelection()) && selectionMoved && !damage.linesMoved) {
            const std::size_t length = model_.Buffer().Length();
            const std::size_t low =
                std::min({before.cursor, before.anchor, model_.Cursor(), model_.Anchor(), length});
            const std::size_t high = std::min(
                std::max({before.cursor, before.anchor, model_.Cursor(), model_.Anchor()}), length);
            drawLines(model_.Buffer().LineOf(low), model_.Buffer().LineOf(high));
        }
    }
    PlaceCursor();
}

// Vertically the view moves just enough to show the cursor line. Returns whether the view scrolled
// at all.
bool EditorView::KeepCursorVisible() {
    const std::size_t oldTop = topLine_;
    const std::size_t oldLeft = leftColumn_;
    const std::size_t rows = Rows();
    const std::size_t columns = Columns();
    const std::size_t line = model_.CursorLine();
    if (line < topLine_) topLine_ = line;
    if (line >= topLine_ + rows) topLine_ = line - rows + 1;
    const std::size_t column = model_.CursorColumn();
    // Sideways the view jumps by a quarter of its width, so that typing at the right
    // edge does not redraw every line at every key.
    const std::size_t step = std::max<std::size_t>(columns / 4, 1);
    // Left of the view, with a step of 20, a cursor at column 50 and leftColumn_ 60 give 30; a
    // column at or below the step gives 0.
    if (column < leftColumn_) leftColumn_ = column > step ? column - step : 0;
    // Past the right edge, with 80 columns, a step of 20 and the cursor at column 85, leftColumn_
    // becomes 25, which puts the cursor 60 cells in.
    if (column >= leftColumn_ + columns) leftColumn_ = column - columns + step;
    return topLine_ != oldTop || leftColumn_ != oldLeft;
}

void EditorView::ScrollBy(long lines) {
    const std::size_t count = model_.Buffer().LineCount();
    const std::size_t rows = Rows();
    // The last top line that still fills the view; a text no longer than the view cannot scroll.
    const long last = count > rows ? static_cast<long>(count - rows) : 0;
    topLine_ = static_cast<std::size_t>(std::clamp(static_cast<long>(topLine_) + lines, 0L, last));
}

// Maps a 1-based mouse cell to a text position. Rows above or below the text clamp to the first or
// last line, and a column left of the view becomes 0. The model then maps the display column
// within the line.
std::size_t EditorView::PositionAt(int x, int y) const {
    const long row = static_cast<long>(topLine_) + y - 1;
    const long lastLine = static_cast<long>(model_.Buffer().LineCount()) - 1;
    const auto line = static_cast<std::size_t>(std::clamp(row, 0L, lastLine));
    const long column = static_cast<long>(leftColumn_) + x - 1;
    return model_.PositionAtColumn(line, static_cast<std::size_t>(std::max(column, 0L)));
}

void EditorView::draw() {
    DrawRows(0, Rows() - 1);
    PlaceCursor();
}

void EditorView::DrawRows(std::size_t firstRow, std::size_t lastRow) {
    // Rows past the view are cut off, so a caller may pass a larger last row.
    lastRow = std::min(lastRow, Rows() - 1);
    for (std::size_t row = firstRow; row <= lastRow; ++row) DrawRow(row);
}

void EditorView::DrawRow(std::size_t row) {
    const std::size_t width = Columns();
    const std::size_t left = leftColumn_;
    const std::size_t right = left + width;
    const TextBuffer& buffer = model_.Buffer();
    const std::size_t line = topLine_ + row;
    const std::size_t selStart = model_.SelectionStart();
    const std::size_t selEnd = model_.SelectionEnd();
    const ControlLook controls = model_.Controls();

    std::vector<Cell> cells;
    cells.reserve(width);
    // Counts a wide glyph as two, and is compared with the width at the end to blank the rest of
    // the row.
    std::size_t filled = 0;  // cells of the view covered so far
    auto put = [&cells, &filled](char32_t ch, CellLook look, bool wide) {
        cells.push_back({ch, look, wide});
        filled += wide ? 2 : 1;
    };
    if (line < buffer.LineCount()) {
        const std::size_t end = buffer.LineEnd(line);
        std::size_t column = 0;
        std::u32string glyphs;
        // Walks the line's characters while tracking the display column, until the line ends or
        // the view's right edge is reached. Characters left of the view only advance the column.
        for (std::size_t pos = buffer.LineStart(line); pos < end && column < right;) {
            std::size_t next = pos;
            const char32_t ch = model_.CharAt(pos, next);
            // The width is computed from the start column, so it can depend on where the character
            // lands.
            const std::size_t cellWidth = CellWidth(ch, column, controls);
            if (column + cellWidth > left) {
                glyphs.clear();
                // AppendCells gives the glyphs to show, one for each cell, and tells whether they
                // stand in for the character.
                const bool substitute = AppendCells(glyphs, ch, column, controls);
                const bool selected = pos >= selStart && pos < selEnd;
                const CellLook look =
                    substitute ? (selected ? CellLook::SelectedSubstitute : CellLook::Substitute)
                               : (selected ? CellLook::Selected : CellLook::Text);
                const bool wide = glyphs.size() == 1 && cellWidth == 2;
                // A single glyph two cells wide is put whole only when both of its cells are in
                // view; otherwise its visible cells become blanks.
                if (wide && column >= left && column + 2 <= right) {
                    put(ch, look, true);
                } else {
                    // A glyph cut by the view's edge shows its visible cells blank.
                    for (std::size_t i = 0; i < cellWidth; ++i) {
                        const std::size_t at = column + i;
                        if (at < left || at >= right) continue;
                        put(wide ? U' ' : glyphs[i], look, false);
                    }
                }
            }
            column += cellWidth;
            pos = next;
        }
        // A selected line end shows as one selected cell after the text.
        if (end >= selStart && end < selEnd && end < buffer.Length() && column >= left &&
            column < right) {
            put(U' ', CellLook::Selected, false);
        }
    }

    // The classic blue editor window: yellow text, the selection blue on grey, and the
    // substitutes of control characters in light cyan.
    using finalcut::FColor;
    const auto lookColors = [](CellLook look) {
        switch (look) {
            case CellLook::Selected:
            case CellLook::SelectedSubstitute:
                return std::make_pair(FColor::Blue, FColor::LightGray);
            case CellLook::Substitute:
                return std::make_pair(FColor::LightCyan, FColor::Blue);
            case CellLook::Text:
                break;
        }
        return std::make_pair(FColor::Yellow, FColor::Blue);
    };
    const int y = static_cast<int>(row) + 1;
    int x = 1;
    std::size_t i = 0;
    // Consecutive cells of the same look are printed as one run, and x advances by their cell
    // width, so a wide glyph takes two columns.
    while (i < cells.size()) {
        const CellLook look = cells[i].look;
        std::wstring run;
        int runWidth = 0;
        for (; i < cells.size() && cells[i].look == look; ++i) {
            run.push_back(ToScreenChar(cells[i].ch));
            runWidth += cells[i].wide ? 2 : 1;
        }
        const auto [fg, bg] = lookColors(look);
        setColor(fg, bg);
        print() << finalcut::FPoint{x, y} << run;
        x += runWidth;
    }
    // The rest of the row is blanked in text colours, which also clears the rows past the end of
    // the text.
    if (filled < width) {
        const auto [fg, bg] = lookColors(CellLook::Text);
        setColor(fg, bg);
        print() << finalcut::FPoint{x, y} << std::wstring(width - filled, L' ');
    }
}

void EditorView::ShowNow() {
    // The toolkit sends small updates at most 60 times a second, so a typed character
    // would wait up to 17 ms for the screen; an edit is sent at once instead.
    forceTerminalUpdate();
}

// The terminal cursor is hidden when the cursor's position lies outside the view. Otherwise it is
// set 1-based, relative to the view.
void EditorView::PlaceCursor() {
    const std::size_t line = model_.CursorLine();
    const std::size_t column = model_.CursorColumn();
    const bool inView = line >= topLine_ && line < topLine_ + Rows() && column >= leftColumn_ &&
                        column < leftColumn_ + Columns();
    if (!inView) {
        unsetCursorPos();
        return;
    }
    setCursorPos(finalcut::FPoint{static_cast<int>(column - leftColumn_) + 1,
                                  static_cast<int>(line - topLine_) + 1});
}

// Returns false only for a key the editor has no use for, so the caller can pass it on. The model
// performs every move and edit.
bool EditorView::HandleKey(FKey key) {
    // A page is one row less than the view, at least 1.
    const std::size_t page = Rows() > 1 ? Rows() - 1 : 1;
    switch (key) {
        case FKey::Left:
            model_.MoveLeft(false);
            break;
        case FKey::Shift_left:
            model_.MoveLeft(true);
            break;
        case FKey::Right:
            model_.MoveRight(false);
            break;
        case FKey::Shift_right:
            model_.MoveRight(true);
            break;
        case FKey::Up:
            model_.MoveUp(false);
            break;
        case FKey::Shift_up:
            model_.MoveUp(true);
            break;
        case FKey::Down:
            model_.MoveDown(false);
            break;
        case FKey::Shift_down:
            model_.MoveDown(true);
            break;
        case FKey::Home:
            model_.MoveHome(false);
            break;
        case FKey::Shift_home:
            model_.MoveHome(true);
            break;
        case FKey::End:
            model_.MoveEnd(false);
            break;
        case FKey::Shift_end:
            model_.MoveEnd(true);
            break;
        case FKey::Ctrl_home:
            model_.MoveDocStart(false);
            break;
        case FKey::Shift_Ctrl_home:
            model_.MoveDocStart(true);
            break;
        case FKey::Ctrl_end:
            model_.MoveDocEnd(false);
            break;
        case FKey::Shift_Ctrl_end:
            model_.MoveDocEnd(true);
            break;
        case FKey::Ctrl_left:
            model_.MoveWordLeft(false);
            break;
        case FKey::Shift_Ctrl_left:
            model_.MoveWordLeft(true);
            break;
        case FKey::Ctrl_right:
            model_.MoveWordRight(false);
            break;
        case FKey::Shift_Ctrl_right:
            model_.MoveWordRight(true);
            break;
        case FKey::Page_up:
        case FKey::Shift_page_up:
            // The view scrolls by the same page as the cursor moves; KeepCursorVisible in Refresh
            // then scrolls further if the cursor is still out of view.
            model_.MovePageUp(page, key == FKey::Shift_page_up);
            ScrollBy(-static_cast<long>(page));
            break;
        case FKey::Page_down:
        case FKey::Shift_page_down:
            model_.MovePageDown(page, key == FKey::Shift_page_down);
            ScrollBy(static_cast<long>(page));
            break;
        case FKey::Insert:
            model_.ToggleOverwrite();
            break;
        case FKey::Tab:
            model_.InsertTab();
            break;
        case FKey::Return:
        case FKey::Enter:
            model_.NewLine();
            break;
        case FKey::Backspace:
        case FKey::Erase:
            model_.Backspace();
            break;
        case FKey::Del_char:
            model_.DeleteForward();
            break;
        default:
            // Any other printable key is typed as its UTF-8 encoding.
            if (!IsTypedCharacter(key)) return false;
            {
                std::string text;
                AppendUtf8(text, static_cast<char32_t>(key));
                model_.Type(text);
            }
            break;
    }
    return true;
}

void EditorView::onKeyPress(finalcut::FKeyEvent* ev) {
    const Snapshot before = TakeSnapshot();
    bool used = false;
    // A failed edit counts as a used key, so the key does not go on to the window. An unused key
    // skips Refresh.
    try {
        used = HandleKey(ev->key());
    } catch (const std::bad_alloc&) {
        used = true;
        if (onError_) onError_({"Nicht genügend Arbeitsspeicher:", "die Änderung fehlt."});
    } catch (const std::exception& error) {
        used = true;
        if (onError_) onError_({"Unerwarteter Fehler:", error.what()});
    }
    if (!used) {
        ev->ignore();
        return;
    }
    ev->accept();
    Refresh(before);
}

void EditorView::onMouseDown(finalcut::FMouseEvent* ev) {
    const auto button = static_cast<int>(ev->getButton());
    // The button value is tested as bit flags, so a left press with Shift held still counts, and
    // the Shift flag extends the selection.
    if ((button & static_cast<int>(finalcut::MouseButton::Left)) == 0) return;
    if (!hasFocus()) {
        setFocus();
        getRootWidget()->redraw();
    }
    const bool extend = (button & static_cast<int>(finalcut::MouseButton::Shift)) != 0;
    const std::size_t pos = PositionAt(ev->getX(), ev->getY());
    // Stays set until mouse up, a double click or a loss of focus.
    dragging_ = true;
    Apply([this, pos, extend] { model_.MoveTo(pos, extend); });
}

void EditorView::onMouseMove(finalcut::FMouseEvent* ev) {
    if (!dragging_) return;
    const int x = ev->getX();
    const int y = ev->getY();
    // Dragging outside the rows scrolls one line per move event and selects up to the nearest edge
    // row.
    Apply([this, x, y] {
        // Dragging past the top or bottom edge scrolls the text along.
        if (y < 1) ScrollBy(-1);
        if (y > static_cast<int>(Rows())) ScrollBy(1);
        model_.MoveTo(PositionAt(x, std::clamp(y, 1, static_cast<int>(Rows()))), true);
    });
}

void EditorView::onMouseUp(finalcut::FMouseEvent*) { dragging_ = false; }

void EditorView::onMouseDoubleClick(finalcut::FMouseEvent* ev) {
    if (ev->getButton() != finalcut::MouseButton::Left) return;
    // Ends the drag, so that later moves do not extend the word selection.
    dragging_ = false;
    const std::size_t pos = PositionAt(ev->getX(), ev->getY());
    Apply([this, pos] { model_.SelectWordAt(pos); });
}

void EditorView::onWheel(finalcut::FWheelEvent* ev) {
    // Bypasses Refresh: the cursor may scroll out of view, KeepCursorVisible does not run, and
    // onChange_ is not called.
    const std::size_t oldTop = topLine_;
    if (ev->getWheel() == finalcut::MouseWheel::Up) ScrollBy(-kWheelLines);
    if (ev->getWheel() == finalcut::MouseWheel::Down) ScrollBy(kWheelLines);
    // The wheel moves the view, not the cursor.
    if (topLine_ != oldTop && isShown()) {
        DrawRows(0, Rows() - 1);
        PlaceCursor();
        ShowNow();
    }
}

void EditorView::onFocusIn(finalcut::FFocusEvent*) { PlaceCursor(); }

// Stops the drag, so a later move without a press does not extend the selection.
void EditorView::onFocusOut(finalcut::FFocusEvent*) { dragging_ = false; }

}  // namespace sora::ui
