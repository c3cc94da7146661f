#pragma once
// The start of every line of a text, kept current after each edit at a cost that does not
// grow with the file. An edit moves the starts of all later lines by the same amount; that
// shift is not written into each of them at once but kept as one pending step (amount and
// the first line it applies to), and folded in only over the lines between the previous
// edit and the next. Editing at one place therefore costs the edit, not the file.
#include <cstddef>
#include <cstdint>

#include "ui/model/split_vector.h"

namespace sora::ui {

class LineIndex {
  public:
    LineIndex();

    // Starts over with a single empty line.
    void Reset();
    // Lines are appended in order while a text is read: the next line starts at pos.
    void AppendLineStart(std::size_t pos);
    // Sets the length of the whole text (the end of the last line) after reading.
    void SetTextLength(std::size_t length);

    std::size_t LineCount() const { return starts_.Length() - 1; }
    // line in [0, LineCount()]; LineStart(LineCount()) is the text's length.
    std::size_t LineStart(std::size_t line) const;
    // The line that holds pos (a position at a line start belongs to that line).
    std::size_t LineOf(std::size_t pos) const;

    // Text of length delta was inserted into line (or removed from it, negative delta):
    // every later line start moves.
    void ShiftAfter(std::size_t line, std::int64_t delta);
    // A new line starting at pos (the text after the shift) becomes line number line.
    void InsertLineStart(std::size_t line, std::size_t pos);
    // Removes the starts of lines [first, first + count).
    void RemoveLineStarts(std::size_t first, std::size_t count);

  private:
    // Folds the pending step into entries up to and including entry.
    void ApplyStepUpTo(std::size_t entry);
    // Takes the pending step back out of the entries after entry.
    void WithdrawStepAfter(std::size_t entry);

    // Entry i is the start of line i; the last entry is the text's length. Entries after
    // stepEntry_ still lack stepLength_.
    SplitVector<std::int64_t> starts_;
    std::size_t stepEntry_ = 0;
    std::int64_t stepLength_ = 0;
};

}  // namespace sora::ui
