#pragma once
// Where the items of a radio-button cluster sit and how the selection moves, free of
// the toolkit. The cluster fills its rows top to bottom, then starts a new column; a
// column starts 6 cells after the widest text of the column before it (the " ( ) "
// mark plus one blank), so a one-row cluster puts its items side by side.
#include <cstddef>
#include <utility>
#include <vector>

namespace sora::ui {

enum class ClusterKey { Up, Down, Left, Right };

class ClusterLayout {
  public:
    // textWidths: the width of each item's text in cells; rows: the cluster's height.
    ClusterLayout(std::vector<int> textWidths, int rows)
        : widths_(std::move(textWidths)), rows_(rows < 1 ? 1 : rows) {}

    int Count() const { return static_cast<int>(widths_.size()); }
    int Rows() const { return rows_; }
    int Row(int item) const { return item % rows_; }

    // Column (0-based, within the cluster) where the item's " ( ) " mark begins. Works
    // for items past the last one too: that is where a further column would begin.
    int Column(int item) const {
        int column = 0;
        for (int first = 0; first + rows_ <= item; first += rows_) {
            int widest = 0;
            for (int i = first; i < first + rows_ && i < Count(); ++i) {
                if (widths_[static_cast<std::size_t>(i)] > widest) {
                    widest = widths_[static_cast<std::size_t>(i)];
                }
            }
            column += widest + 6;
        }
        return column;
    }

    // The item drawn at cell (x, y), 0-based within the cluster; -1 for none.
    int ItemAt(int x, int y) const {
        if (x < 0 || y < 0 || y >= rows_) return -1;
        int first = 0;
        while (first + rows_ < Count() && x >= Column(first + rows_)) first += rows_;
        const int item = first + y;
        return item < Count() ? item : -1;
    }

    // The selection after an arrow key: Up and Down step through the items, Left and
    // Right jump a column; both wrap around at the ends.
    int Move(int selected, ClusterKey key) const {
        const int count = Count();
        if (count == 0) return 0;
        int s = selected;
        switch (key) {
            case ClusterKey::Up:
                s = s > 0 ? s - 1 : count - 1;
                break;
            case ClusterKey::Down:
                s = s + 1 < count ? s + 1 : 0;
                break;
            case ClusterKey::Right:
                s += rows_;
                if (s >= count) {
                    s = (s + 1) % rows_;
                    if (s >= count) s = 0;
                }
                break;
            case ClusterKey::Left:
                if (s > 0) {
                    s -= rows_;
                    if (s < 0) {
                        s = ((count + rows_ - 1) / rows_) * rows_ + s - 1;
                        if (s >= count) s = count - 1;
                    }
                } else {
                    s = count - 1;
                }
                break;
        }
        return s;
    }

  private:
    std::vector<int> widths_;
    int rows_;
};

}  // namespace sora::ui
