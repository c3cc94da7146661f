/*
 * Checks the tile and cascade layouts of windows on a desktop rectangle. Tiles must stay inside
 * the desktop, must not overlap and must cover it exactly. Cascades are checked for the order and
 * size of each step, and counts that do not fit must give an empty list.
 */
#include "ui/model/window_arrangement.h"

#include <gtest/gtest.h>

namespace sora::ui {
namespace {

// The expected rectangles read as origin and size.
ClassicRect Cells(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// The right and bottom edges are exclusive, so neighbours sharing an edge do not count as
// overlapping.
bool Overlap(const ClassicRect& a, const ClassicRect& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

TEST(TileRects, FillTheDesktopWithoutOverlap) {
    const ClassicRect desk = Cells(0, 0, 80, 23);
    for (std::size_t count = 1; count <= 9; ++count) {
        SCOPED_TRACE(count);
        const auto rects = TileRects(count, desk, 10, 3);
        ASSERT_EQ(rects.size(), count);
        long covered = 0;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const ClassicRect& r = rects[i];
            EXPECT_GE(r.x1, 0);
            EXPECT_GE(r.y1, 0);
            EXPECT_LE(r.x2, 80);
            EXPECT_LE(r.y2, 23);
            covered += long(r.Width()) * r.Height();
            for (std::size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(Overlap(r, rects[j]));
        }
        // Inside the bounds and without overlap, an area sum equal to 80 by 23 means the tiles
        // cover the desktop with no gaps.
        EXPECT_EQ(covered, 80L * 23);
    }
}

TEST(TileRects, StacksTwoWindowsAndSplitsFiveIntoTwoColumns) {
    EXPECT_EQ(TileRects(2, Cells(0, 0, 80, 23), 10, 3),
              (std::vector<ClassicRect>{Cells(0, 0, 80, 11), Cells(0, 11, 80, 12)}));
    const auto five = TileRects(5, Cells(0, 0, 80, 23), 10, 3);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0], Cells(0, 0, 40, 11));  // the left column holds two
    EXPECT_EQ(five[2], Cells(40, 0, 40, 7));  // the right column holds three
    // Too many windows give no layout at all, not a partial one.
    EXPECT_TRUE(TileRects(64, Cells(0, 0, 80, 23), 10, 3).empty());
}

TEST(CascadeRects, StepOneCellTowardsTheFront) {
    EXPECT_EQ(
        CascadeRects(3, Cells(0, 0, 80, 23), 10, 3),
        (std::vector<ClassicRect>{Cells(2, 2, 78, 21), Cells(1, 1, 79, 22), Cells(0, 0, 80, 23)}));
    EXPECT_TRUE(CascadeRects(22, Cells(0, 0, 80, 23), 10, 3).empty());
}

}  // namespace
}  // namespace sora::ui
