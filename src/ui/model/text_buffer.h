#pragma once
// The text of an editor: UTF-8 bytes in a gap buffer, lines ended by LF (a file's CR LF is
// taken apart and put back by the file functions), the start of every line in a line
// index, and the undo history. Every edit costs time in proportion to its own size and
// its distance from the previous edit, never to the size of the text.
#include <cstddef>
#include <string>
#include <string_view>

#include "ui/model/line_index.h"
#include "ui/model/split_vector.h"
#include "ui/model/undo_history.h"

namespace sora::ui {

class TextBuffer {
  public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    std::size_t Length() const { return text_.Length(); }
    char At(std::size_t pos) const { return text_[pos]; }
    std::string Text(std::size_t pos, std::size_t count) const;
    std::string Text() const { return Text(0, Length()); }
    // The bytes [pos, pos + count) as at most two contiguous pieces.
    SplitVector<char>::Pieces Pieces(std::size_t pos, std::size_t count) const {
        return text_.Range(pos, count);
    }

    // At least 1: an empty text has one empty line, and a text ending in LF has an empty
    // last line after it.
    std::size_t LineCount() const { return lines_.LineCount(); }
    std::size_t LineStart(std::size_t line) const { return lines_.LineStart(line); }
    // The position of the line's LF, or the text's length for the last line.
    std::size_t LineEnd(std::size_t line) const;
    std::size_t LineOf(std::size_t pos) const { return lines_.LineOf(pos); }

    void Insert(std::size_t pos, std::string_view text, UndoJoin join = UndoJoin::NewStep);
    void Erase(std::size_t pos, std::size_t count, UndoJoin join = UndoJoin::NewStep);

    // Undo and redo return the position where the change happened (the cursor's place):
    // after the text that came back, or where text went away.
    bool CanUndo() const { return undoEnabled_ && history_.CanUndo(); }
    bool CanRedo() const { return undoEnabled_ && history_.CanRedo(); }
    std::size_t Undo();
    std::size_t Redo();
    UndoHistory& History() { return history_; }
    // The clipboard keeps no history.
    void SetUndoEnabled(bool enabled);

    // The text now equals the file.
    void SetSavePoint();
    bool IsModified() const { return undoEnabled_ ? !history_.AtSavePoint() : dirty_; }

    // Replaces the whole text with count bytes that the caller writes at the returned
    // pointer (a file read straight into the buffer's storage). Then FinishFill with the
    // length actually used: it builds the line index and clears the history.
    char* PrepareFill(std::size_t count);
    void FinishFill(std::size_t length);
    // Between the two: the storage grown to count bytes, the bytes written so far kept.
    char* RegrowFill(std::size_t count);
    void Clear();

  private:
    void InsertRaw(std::size_t pos, std::string_view text);
    void EraseRaw(std::size_t pos, std::size_t count);

    SplitVector<char> text_;
    LineIndex lines_;
    UndoHistory history_;
    bool undoEnabled_ = true;
    bool dirty_ = false;
};

}  // namespace sora::ui
