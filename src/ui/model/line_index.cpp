/*
 * Keeps the line starts in a gap buffer whose last entry is the text length, together with one
 * pending shift: stepLength_ is still owed to every entry after stepEntry_. Each mutator first
 * folds in or withdraws that step over only the entries between its old and new place, then edits.
 * LineStart adds the pending step back when it reads.
 */
#include "ui/model/line_index.h"

namespace sora::ui {

LineIndex::LineIndex() { Reset(); }

void LineIndex::Reset() {
    starts_.Erase(0, starts_.Length());
    // One line starting at 0 and an end entry of 0; stepEntry_ on the end entry means nothing is
    // pending.
    const std::int64_t bounds[2] = {0, 0};
    starts_.Insert(0, bounds, 2);
    stepEntry_ = 1;
    stepLength_ = 0;
}

void LineIndex::AppendLineStart(std::size_t pos) {
    ApplyStepUpTo(starts_.Length() - 1);
    // The end entry moves behind the new start.
    starts_.Insert(starts_.Length() - 1, static_cast<std::int64_t>(pos));
    stepEntry_ = starts_.Length() - 1;
}

void LineIndex::SetTextLength(std::size_t length) {
    ApplyStepUpTo(starts_.Length() - 1);
    starts_.At(starts_.Length() - 1) = static_cast<std::int64_t>(length);
}

std::size_t LineIndex::LineStart(std::size_t line) const {
    const std::int64_t stored = starts_[line];
    // Example: with starts 0, 10, 20, end 30 and a pending step of 5 after entry 0, LineStart(2)
    // reads 20 + 5 = 25.
    return static_cast<std::size_t>(line > stepEntry_ ? stored + stepLength_ : stored);
}

std::size_t LineIndex::LineOf(std::size_t pos) const {
    // The last line whose start is at or before pos.
    std::size_t low = 0;
    std::size_t high = LineCount();  // LineStart(high) > pos or high is past the lines
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (LineStart(middle) <= pos) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

void LineIndex::ShiftAfter(std::size_t line, std::int64_t delta) {
    if (stepLength_ != 0) {
        // Folding forward touches the entries from the old stepEntry_ up to line, and withdrawing
        // touches those from line back to it, so only the stretch between two edits is written.
        // Example: with a step of 5 after entry 0, ShiftAfter(2, -3) adds 5 to entries 1 and 2 and
        // leaves a step of 2 after entry 2.
        if (line >= stepEntry_) {
            ApplyStepUpTo(line);
        } else {
            WithdrawStepAfter(line);
        }
    }
    stepEntry_ = line;
    stepLength_ += delta;
}

void LineIndex::InsertLineStart(std::size_t line, std::size_t pos) {
    if (stepEntry_ < line) ApplyStepUpTo(line);
    starts_.Insert(line, static_cast<std::int64_t>(pos));
    // The entries at and after line moved up by one, and the entry the step is counted from moves
    // with them.
    ++stepEntry_;
}

void LineIndex::RemoveLineStarts(std::size_t first, std::size_t count) {
    if (count == 0) return;
    const std::size_t last = first + count - 1;
    // Folding up to the last removed entry puts stepEntry_ at or after it, so after the erase it
    // moves down by count with the entries behind the range.
    if (stepEntry_ < last) ApplyStepUpTo(last);
    starts_.Erase(first, count);
    stepEntry_ -= count;
}

void LineIndex::ApplyStepUpTo(std::size_t entry) {
    const std::size_t lastEntry = starts_.Length() - 1;
    if (entry >= lastEntry) entry = lastEntry;
    if (entry <= stepEntry_) return;
    if (stepLength_ != 0) starts_.AddToRange(stepEntry_ + 1, entry - stepEntry_, stepLength_);
    stepEntry_ = entry;
    // Once the step has reached the end entry, nothing is left pending.
    if (stepEntry_ == lastEntry) stepLength_ = 0;
}

void LineIndex::WithdrawStepAfter(std::size_t entry) {
    if (stepLength_ != 0 && entry < stepEntry_) {
        starts_.AddToRange(entry + 1, stepEntry_ - entry, -stepLength_);
    }
    stepEntry_ = entry;
}

}  // namespace sora::ui
