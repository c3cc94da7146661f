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
    return start + static_cast<int>(static_cast<long>(length) * index / parts);
}

}  // namespace

std::vector<CellRect> TileRects(std::size_t count, CellRect area, int minWidth, int minHeight) {
    if (count == 0) return {};
    const int n = static_cast<int>(count);
    // The most equal pair of divisors, with at least as many rows as columns, so that wide
    // text windows stay wide.
    int rows = IntegerSqrt(n);
    if (n % rows != 0 && n % (rows + 1) == 0) ++rows;
    if (rows < n / rows) rows = n / rows;
    const int columns = n / rows;
    const int longColumns = n % columns;  // the right-most ones hold one window more
    const int tallestRows = longColumns > 0 ? rows + 1 : rows;
    if (area.width / columns < minWidth || area.height / tallestRows < minHeight) return {};

    const int inShortColumns = (columns - longColumns) * rows;
    std::vector<CellRect> rects;
    rects.reserve(count);
    for (int pos = 0; pos < n; ++pos) {
        int column, row, rowsHere;
        if (pos < inShortColumns) {
            column = pos / rows;
            row = pos % rows;
            rowsHere = rows;
        } else {
            column = (pos - inShortColumns) / (rows + 1) + (columns - longColumns);
            row = (pos - inShortColumns) % (rows + 1);
            rowsHere = rows + 1;
        }
        const int x1 = Divider(area.x, area.width, columns, column);
        const int x2 = Divider(area.x, area.width, columns, column + 1);
        const int y1 = Divider(area.y, area.height, rowsHere, row);
        const int y2 = Divider(area.y, area.height, rowsHere, row + 1);
        rects.push_back({x1, y1, x2 - x1, y2 - y1});
    }
    return rects;
}

std::vector<CellRect> CascadeRects(std::size_t count, CellRect area, int minWidth, int minHeight) {
    if (count == 0) return {};
    const int frontOffset = static_cast<int>(count) - 1;
    if (area.width - frontOffset < minWidth || area.height - frontOffset < minHeight) return {};
    std::vector<CellRect> rects;
    rects.reserve(count);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const int offset = frontOffset - i;
        rects.push_back(
            {area.x + offset, area.y + offset, area.width - offset, area.height - offset});
    }
    return rects;
}

}  // namespace sora::ui
