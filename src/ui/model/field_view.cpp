#include "ui/model/field_view.h"

#include <algorithm>

#include "platform/utf8.h"

namespace sora::ui {
namespace {

// The view that starts at character first, and whether the cursor has a place in it.
struct Attempt {
    FieldView view;
    bool cursorFits = false;
};

Attempt ViewFrom(std::size_t first, std::size_t length, std::size_t cursor, std::size_t width) {
    Attempt attempt;
    FieldView& view = attempt.view;
    view.first = first;
    view.hiddenLeft = first > 0;
    const std::size_t markColumns = view.hiddenLeft ? 1 : 0;
    // The last column is never text.
    const std::size_t room = width > markColumns + 1 ? width - markColumns - 1 : 0;
    view.count = std::min(room, length - first);
    view.hiddenRight = first + view.count < length;
    if (cursor >= first) {
        const std::size_t offset = cursor - first;
        // With text hidden to the right the cursor stays on text; after the end it may
        // take the last column.
        attempt.cursorFits = view.hiddenRight ? offset < view.count : offset <= room;
        view.cursorColumn = markColumns + offset + 1;
    }
    return attempt;
}

}  // namespace

FieldView LayoutField(std::size_t length, std::size_t cursor, std::size_t width, bool focused,
                      std::size_t previousFirst) {
    cursor = std::min(cursor, length);
    // A line too narrow for a mark, a character and the cursor does not scroll.
    if (!focused || width < 3) return ViewFrom(0, length, cursor, width).view;
    std::size_t first = std::min({previousFirst, cursor, length});
    while (!ViewFrom(first, length, cursor, width).cursorFits) ++first;
    // After text was deleted at the end, more of the start comes back into view.
    while (first > 0) {
        const Attempt earlier = ViewFrom(first - 1, length, cursor, width);
        if (!earlier.cursorFits || earlier.view.hiddenRight) break;
        --first;
    }
    return ViewFrom(first, length, cursor, width).view;
}

std::string FieldCells(std::string_view utf8Text, const FieldView& view, std::size_t width) {
    std::string cells;
    std::size_t used = 0;
    if (view.hiddenLeft && width > 0) {
        cells += kHiddenLeftMark;
        ++used;
    }
    const std::string shown = Utf8Substr(utf8Text, view.first, view.count);
    cells += shown;
    used += Utf8Length(shown);
    const std::size_t tail = view.hiddenRight ? 1 : 0;
    for (; used + tail < width; ++used) cells += ' ';
    if (view.hiddenRight && used < width) cells += kHiddenRightMark;
    return cells;
}

}  // namespace sora::ui
