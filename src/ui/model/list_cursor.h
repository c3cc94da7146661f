#pragma once
// The selected entry and the first row shown of a one-column list in a window of a few
// rows: the selection always stays in view when it moves, and moves never leave the list.
#include <cstddef>
#include <functional>
#include <string_view>

namespace sora::ui {

class ListCursor {
  public:
    // A new list of count entries: the first one selected and shown at the top.
    void Reset(std::size_t count);
    void SetPageHeight(std::size_t rows);

    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    std::size_t Selected() const { return selected_; }
    std::size_t Top() const { return top_; }
    std::size_t PageHeight() const { return pageHeight_; }
    std::size_t MaxTop() const;

    void Select(std::size_t index);  // beyond the last entry: the last one
    void MoveBy(long delta);
    void PageUp() { MoveBy(-static_cast<long>(pageHeight_)); }
    void PageDown() { MoveBy(static_cast<long>(pageHeight_)); }
    // Shows another part of the list (mouse wheel, scroll bar); the selection stays.
    void ScrollTo(std::size_t top);

    // Selects the next entry after the selected one, wrapping round, whose text starts
    // with c (case ignored); false when there is none.
    bool JumpTo(char32_t c, const std::function<std::string_view(std::size_t)>& textOf);

  private:
    void KeepSelectionInView();

    std::size_t count_ = 0;
    std::size_t selected_ = 0;
    std::size_t top_ = 0;
    std::size_t pageHeight_ = 1;
};

}  // namespace sora::ui
