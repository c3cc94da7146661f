#include "ui/model/field_view.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace sora::ui {
namespace {

TEST(FieldView, NeverHidesTextWithoutAMark) {
    struct Case {
        const char* text;
        std::size_t cursor;
        bool focused;
        std::size_t previousFirst;
        const char* cells;         // a line 9 columns wide
        std::size_t cursorColumn;  // 0: not checked (no focus)
    };
    const Case cases[] = {
        // Without the focus: from the start, the most significant digits first.
        {"25616.166", 9, false, 2, "25616.16►", 0},
        {"3471126.365", 11, false, 4, "3471126.►", 0},
        {"12345678", 8, false, 0, "12345678 ", 0},
        {"12.5", 4, false, 0, "12.5     ", 0},
        {"Dämpfung.txt", 0, false, 0, "Dämpfung►", 0},
        // With the focus the cursor stays in view, after the end in the last column.
        {"25616.166", 9, true, 0, "◄616.166 ", 9},
        {"3471126.365", 11, true, 0, "◄126.365 ", 9},
        {"12345678", 8, true, 0, "12345678 ", 9},
        // Home from the end shows the start again.
        {"3471126.365", 0, true, 4, "3471126.►", 1},
        // Moving right past the view scrolls by as little as needed.
        {"123456789012345", 8, true, 0, "◄3456789►", 8},
        {"123456789012345", 7, true, 5, "◄6789012►", 4},
        // Text deleted at the end brings the start back.
        {"12345", 5, true, 3, "12345    ", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " cursor " + std::to_string(c.cursor) +
                     (c.focused ? " focused" : ""));
        const FieldView view =
            LayoutField(Utf8Length(c.text), c.cursor, 9, c.focused, c.previousFirst);
        EXPECT_EQ(FieldCells(c.text, view, 9), c.cells);
        if (c.cursorColumn != 0) {
            EXPECT_EQ(view.cursorColumn, c.cursorColumn);
        }
    }
}

}  // namespace
}  // namespace sora::ui
