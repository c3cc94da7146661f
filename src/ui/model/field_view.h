#pragma once
// What an input line of a given width shows of its text. A line too narrow for its text
// never hides digits silently: "◄" in the first column says that text is hidden to the
// left, "►" in the last that text is hidden to the right. The last column always stays
// free of text, for the cursor after the end or for "►". A line without the focus shows
// its text from the start, so a long number keeps its most significant digits in view;
// with the focus, the view follows the cursor and moves no more than it must.
#include <cstddef>
#include <string>
#include <string_view>

namespace sora::ui {

inline constexpr const char* kHiddenLeftMark = "◄";
inline constexpr const char* kHiddenRightMark = "►";

struct FieldView {
    std::size_t first = 0;  // the first character shown (0-based)
    std::size_t count = 0;  // how many characters are shown
    bool hiddenLeft = false;
    bool hiddenRight = false;
    std::size_t cursorColumn = 1;  // 1-based; meaningful with the focus
};

// length and cursor count characters (cursor 0 stands before the first, length after
// the last). previousFirst is the first character shown before, so that typing and
// cursor keys scroll only as far as needed.
FieldView LayoutField(std::size_t length, std::size_t cursor, std::size_t width, bool focused,
                      std::size_t previousFirst = 0);

// The line's cells as UTF-8: the marks, the shown characters, blanks up to width.
std::string FieldCells(std::string_view utf8Text, const FieldView& view, std::size_t width);

}  // namespace sora::ui
