/*
 * Keeps the gap-buffered text and its line index in step on every edit. Edits are recorded in the
 * undo history, or only as a dirty flag when history is off. Insert and Erase record the edit and
 * call the raw operations. Undo and Redo replay actions through the raw operations alone, so
 * replaying records nothing. Filling from a file takes the sequence PrepareFill, then RegrowFill
 * as needed, then FinishFill, and the line index is rebuilt only at the end.
 */
#include "ui/model/text_buffer.h"

#include <cstring>

namespace sora::ui {
namespace {

// Room for typing after a file is read, without moving the whole text at the first key.
constexpr std::size_t kFillSpare = 64 * 1024;

}  // namespace

std::string TextBuffer::Text(std::size_t pos, std::size_t count) const {
    const auto pieces = text_.Range(pos, count);
    std::string text;
    text.reserve(count);
    text.append(pieces.first, pieces.firstCount);
    text.append(pieces.second, pieces.secondCount);
    return text;
}

std::size_t TextBuffer::LineEnd(std::size_t line) const {
    const std::size_t next = line + 1;
    return next < LineCount() ? LineStart(next) - 1 : Length();
}

void TextBuffer::InsertRaw(std::size_t pos, std::string_view text) {
    // The line is looked up before the insert, while pos still refers to the old text.
    const std::size_t line = lines_.LineOf(pos);
    text_.Insert(pos, text.data(), text.size());
    // Starts after that line move by the inserted length. The new starts from LFs in the text are
    // then inserted right after that line, in order.
    lines_.ShiftAfter(line, static_cast<std::int64_t>(text.size()));
    std::size_t newLine = line + 1;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        const void* hit = std::memchr(text.data() + offset, '\n', text.size() - offset);
        if (hit == nullptr) break;
        offset = static_cast<const char*>(hit) - text.data();
        // A new line starts just past each LF, in the coordinates of the new text.
        lines_.InsertLineStart(newLine++, pos + offset + 1);
    }
}

void TextBuffer::EraseRaw(std::size_t pos, std::size_t count) {
    const std::size_t firstLine = lines_.LineOf(pos);
    const std::size_t lastLine = lines_.LineOf(pos + count);
    lines_.RemoveLineStarts(firstLine + 1, lastLine - firstLine);
    text_.Erase(pos, count);
    lines_.ShiftAfter(firstLine, -static_cast<std::int64_t>(count));
}

void TextBuffer::Insert(std::size_t pos, std::string_view text, UndoJoin join) {
    if (text.empty()) return;
    InsertRaw(pos, text);
    if (undoEnabled_) {
        history_.Record({EditAction::Kind::Insert, pos, std::string(text)}, join);
    } else {
        dirty_ = true;
    }
}

void TextBuffer::Erase(std::size_t pos, std::size_t count, UndoJoin join) {
    if (count == 0) return;
    if (undoEnabled_) {
        // The erased bytes are read before EraseRaw, since undo has to insert them back.
        history_.Record({EditAction::Kind::Erase, pos, Text(pos, count)}, join);
    } else {
        dirty_ = true;
    }
    EraseRaw(pos, count);
}

std::size_t TextBuffer::Undo() {
    if (!CanUndo()) return 0;
    const auto& step = history_.StepToUndo();
    std::size_t cursor = 0;
    // Actions are reverted last to first, so each one meets the text exactly as it was right after
    // that action ran.
    for (auto action = step.rbegin(); action != step.rend(); ++action) {
        if (action->kind == EditAction::Kind::Insert) {
            EraseRaw(action->pos, action->text.size());
            cursor = action->pos;
        } else {
            InsertRaw(action->pos, action->text);
            cursor = action->pos + action->text.size();
        }
    }
    history_.Undone();
    return cursor;
}

std::size_t TextBuffer::Redo() {
    if (!CanRedo()) return 0;
    const auto& step = history_.StepToRedo();
    std::size_t cursor = 0;
    for (const auto& action : step) {
        if (action.kind == EditAction::Kind::Insert) {
            InsertRaw(action.pos, action.text);
            cursor = action.pos + action.text.size();
        } else {
            EraseRaw(action.pos, action.text.size());
            cursor = action.pos;
        }
    }
    history_.Redone();
    return cursor;
}

void TextBuffer::SetUndoEnabled(bool enabled) {
    undoEnabled_ = enabled;
    // Switching history on or off discards the history and counts the text as unmodified.
    history_.Clear();
    dirty_ = false;
}

void TextBuffer::SetSavePoint() {
    history_.SetSavePoint();
    dirty_ = false;
}

char* TextBuffer::PrepareFill(std::size_t count) {
    lines_.Reset();
    history_.Clear();
    dirty_ = false;
    // The spare room is passed along so that the first edits after loading have space for new
    // bytes.
    return text_.PrepareFill(count, kFillSpare);
}

char* TextBuffer::RegrowFill(std::size_t count) { return text_.Regrow(count, kFillSpare); }

void TextBuffer::FinishFill(std::size_t length) {
    text_.Truncate(length);
    lines_.Reset();
    const auto pieces = text_.Range(0, length);
    // After PrepareFill the whole text lies before the gap.
    const char* data = pieces.first;
    for (std::size_t offset = 0; offset < length; ++offset) {
        const void* hit = std::memchr(data + offset, '\n', length - offset);
        if (hit == nullptr) break;
        offset = static_cast<const char*>(hit) - data;
        // Each LF adds the start of the line after it, at offset + 1.
        lines_.AppendLineStart(offset + 1);
    }
    lines_.SetTextLength(length);
}

void TextBuffer::Clear() {
    // Empties the text, line index and history together so they stay consistent.
    text_.Erase(0, text_.Length());
    lines_.Reset();
    history_.Clear();
    dirty_ = false;
}

}  // namespace sora::ui
