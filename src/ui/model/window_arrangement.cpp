/*
 * Computes window rectangles for tiling and for cascading within an area. Both return an empty
 * list when count is zero or when the windows would come out smaller than the given minimums.
 */
#include "ui/model/window_arrangement.h"

namespace sora::ui {
namespace {

int IntegerSqrt(int n) {
    int root = 0;
    while ((root + 1) * (root + 1) <= n) ++root;
    return root;
}

// The cell where part `index` of `parts` equal parts of [start, start+length) begins.
int Divider(int start, int length, int parts, int index) {
    // The long arithmetic keeps length * index from overflowing int. For example, length 80, 3
    // parts and index 1 gives start + 26.
    return start + static_cast<int>(static_cast<long>(length) * index / parts);
}

}  // namespace

std::vector<ClassicRect> TileRects(std::size_t count, ClassicRect area, int minWidth,
                                   int minHeight) {
    if (count == 0) return {};
    const int n = static_cast<int>(count);
    // The most equal pair of divisors, with at least as many rows as columns, so that wide
    // text windows stay wide.
    int rows = IntegerSqrt(n);
    // Uses rows + 1 when it divides n but rows does not. For 5: the root is 2, and neither 2 nor 3
    // divides 5, so rows stays 2. That gives 2 columns, 1 long column, and columns of 2 and 3
    // windows.
    if (n % rows != 0 && n % (rows + 1) == 0) ++rows;
    // Ensures rows is at least n / rows, so 6 gives 3 rows in 2 columns rather than 2 rows in 3
    // columns.
    if (rows < n / rows) rows = n / rows;
    const int columns = n / rows;
    const int longColumns = n % columns;  // the right-most ones hold one window more
    const int tallestRows = longColumns > 0 ? rows + 1 : rows;
    // The tallest column decides the height check, since its windows are the shortest.
    if (area.Width() / columns < minWidth || area.Height() / tallestRows < minHeight) return {};

    const int inShortColumns = (columns - longColumns) * rows;
    std::vector<ClassicRect> rects;
    rects.reserve(count);
    for (int pos = 0; pos < n; ++pos) {
        int column, row, rowsHere;
        if (pos < inShortColumns) {
            column = pos / rows;
            row = pos % rows;
            rowsHere = rows;
        } else {
            // Long columns follow the short ones, so positions past inShortColumns count in steps
            // of rows + 1.
            column = (pos - inShortColumns) / (rows + 1) + (columns - longColumns);
            row = (pos - inShortColumns) % (rows + 1);
            rowsHere = rows + 1;
        }
        rects.push_back({Divider(area.x1, area.Width(), columns, column),
                         Divider(area.y1, area.Height(), rowsHere, row),
                         Divider(area.x1, area.Width(), columns, column + 1),
                         Divider(area.y1, area.Height(), rowsHere, row + 1)});
    }
    return rects;
}

std::vector<ClassicRect> CascadeRects(std::size_t count, ClassicRect area, int minWidth,
                                      int minHeight) {
    if (count == 0) return {};
    // Window i is inset by count - 1 - i cells at its top left, so the last rect is the whole
    // area. With 3 windows the offsets are 2, 1, 0.
    const int frontOffset = static_cast<int>(count) - 1;
    // Only the first window is checked, because it is the most inset and therefore the smallest.
    if (area.Width() - frontOffset < minWidth || area.Height() - frontOffset < minHeight) return {};
    std::vector<ClassicRect> rects;
    rects.reserve(count);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const int offset = frontOffset - i;
        rects.push_back({area.x1 + offset, area.y1 + offset, area.x2, area.y2});
    }
    return rects;
}

}  // namespace sora::ui
