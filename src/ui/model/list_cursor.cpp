/*
 * Keeps selected_ and top_ within count_ and pageHeight_. Every move goes through Select, which
 * clamps the index and then scrolls just far enough to show the selection.
 */
#include "ui/model/list_cursor.h"

#include <algorithm>

#include "platform/utf8.h"
#include "ui/model/file_list.h"

namespace sora::ui {

void ListCursor::Reset(std::size_t count) {
    count_ = count;
    selected_ = 0;
    top_ = 0;
}

void ListCursor::SetPageHeight(std::size_t rows) {
    // A height of zero counts as one row, so the view never shrinks to nothing.
    pageHeight_ = std::max<std::size_t>(rows, 1);
    top_ = std::min(top_, MaxTop());
    KeepSelectionInView();
}

std::size_t ListCursor::MaxTop() const { return count_ > pageHeight_ ? count_ - pageHeight_ : 0; }

void ListCursor::Select(std::size_t index) {
    if (count_ == 0) return;
    selected_ = std::min(index, count_ - 1);
    KeepSelectionInView();
}

void ListCursor::MoveBy(long delta) {
    if (count_ == 0) return;
    const long target = static_cast<long>(selected_) + delta;
    // Moves before the first entry stop on it; moves past the last are clamped by Select.
    Select(target < 0 ? 0 : static_cast<std::size_t>(target));
}

void ListCursor::ScrollTo(std::size_t top) { top_ = std::min(top, MaxTop()); }

bool ListCursor::JumpTo(char32_t c, const std::function<std::string_view(std::size_t)>& textOf) {
    const char32_t wanted = FoldCase(c);
    // Starts at the entry after the selection and checks the selected one last; with no entries
    // the loop does not run, so there is no modulo by zero.
    for (std::size_t step = 1; step <= count_; ++step) {
        const std::size_t index = (selected_ + step) % count_;
        const std::string_view text = textOf(index);
        std::size_t pos = 0;
        if (!text.empty() && FoldCase(DecodeUtf8(text, pos)) == wanted) {
            Select(index);
            return true;
        }
    }
    return false;
}

void ListCursor::KeepSelectionInView() {
    if (selected_ < top_) top_ = selected_;
    // Example: with a page of 4, top 0 and selection 7, top becomes 7 + 1 - 4 = 4, showing entries
    // 4 to 7.
    if (selected_ >= top_ + pageHeight_) top_ = selected_ + 1 - pageHeight_;
}

}  // namespace sora::ui
