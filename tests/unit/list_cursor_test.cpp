/*
 * Checks ListCursor, which keeps a selected index and the top row of a scrolled view within a list
 * of given length and page height. The first test applies a table of moves in order to one cursor
 * and checks both values after each one. Each expected value therefore depends on the state left
 * by the previous step. The second test checks the jump to the next entry whose text starts with a
 * typed letter; the entry text comes from a callback.
 */
#include "ui/model/list_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sora::ui {
namespace {

TEST(ListCursor, KeepsTheSelectionInViewAndInsideTheList) {
    ListCursor cursor;
    cursor.Reset(30);
    // With 30 entries and 10 rows, the top can be at most 20.
    cursor.SetPageHeight(10);
    struct Step {
        const char* what;
        void (*move)(ListCursor&);
        std::size_t selected;
        std::size_t top;
    };
    // Traced: page down moves from 0 to 10 and the top to 1, so row 10 is the last visible one.
    // Select(100) is clamped to 29 with the top at 20. ScrollTo moves only the view, so the
    // selection may leave it. Shrinking the page to 5 pulls the top from 20 to 19 to bring 19 back
    // into view.
    static const Step kSteps[] = {
        {"up at the top", [](ListCursor& c) { c.MoveBy(-1); }, 0, 0},
        {"page down", [](ListCursor& c) { c.PageDown(); }, 10, 1},
        {"down", [](ListCursor& c) { c.MoveBy(1); }, 11, 2},
        {"beyond the end", [](ListCursor& c) { c.Select(100); }, 29, 20},
        {"page down at the end", [](ListCursor& c) { c.PageDown(); }, 29, 20},
        {"page up", [](ListCursor& c) { c.PageUp(); }, 19, 19},
        {"scroll away", [](ListCursor& c) { c.ScrollTo(0); }, 19, 0},
        {"scroll beyond the end", [](ListCursor& c) { c.ScrollTo(50); }, 19, 20},
        {"a smaller window", [](ListCursor& c) { c.SetPageHeight(5); }, 19, 19},
        {"home", [](ListCursor& c) { c.Select(0); }, 0, 0},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        // Steps share the cursor, so reordering the table changes every later expectation.
        step.move(cursor);
        EXPECT_EQ(cursor.Selected(), step.selected);
        EXPECT_EQ(cursor.Top(), step.top);
    }
    cursor.Reset(0);
    // On an empty list, paging must leave the selection at 0 and not underflow.
    cursor.PageDown();
    EXPECT_EQ(cursor.Selected(), 0u);
}

TEST(ListCursor, JumpsToTheNextEntryWithTheTypedLetterRoundTheEnd) {
    const std::vector<std::string> names = {"..", "Alpha", "beta", "apfel.txt", "Brief.txt"};
    // The cursor holds no names; it asks for each entry's text by index while it searches.
    const auto textOf = [&](std::size_t i) -> std::string_view { return names[i]; };
    ListCursor cursor;
    cursor.Reset(names.size());
    cursor.SetPageHeight(3);
    struct Jump {
        char32_t letter;
        bool found;
        std::size_t selected;
    };
    static const Jump kJumps[] = {
        {U'b', true, 2}, {U'b', true, 4}, {U'B', true, 2}, {U'z', false, 2}, {U'A', true, 3},
    };
    for (const Jump& jump : kJumps) {
        EXPECT_EQ(cursor.JumpTo(jump.letter, textOf), jump.found);
        EXPECT_EQ(cursor.Selected(), jump.selected);
    }
    EXPECT_EQ(cursor.Top(), 2u);  // 4 came into view, 2 and 3 stayed in it
}

}  // namespace
}  // namespace sora::ui
