#include "ui/model/window_arrangement.h"

#include <gtest/gtest.h>

namespace sora::ui {
namespace {

bool Overlap(const CellRect& a, const CellRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(TileRects, FillTheDesktopWithoutOverlap) {
    const CellRect desk{0, 0, 80, 23};
    for (std::size_t count = 1; count <= 9; ++count) {
        SCOPED_TRACE(count);
        const auto rects = TileRects(count, desk, 10, 3);
        ASSERT_EQ(rects.size(), count);
        long covered = 0;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const CellRect& r = rects[i];
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.width, 80);
            EXPECT_LE(r.y + r.height, 23);
            covered += long(r.width) * r.height;
            for (std::size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(Overlap(r, rects[j]));
        }
        EXPECT_EQ(covered, 80L * 23);
    }
}

TEST(TileRects, StacksTwoWindowsAndSplitsFiveIntoTwoColumns) {
    EXPECT_EQ(TileRects(2, {0, 0, 80, 23}, 10, 3),
              (std::vector<CellRect>{{0, 0, 80, 11}, {0, 11, 80, 12}}));
    const auto five = TileRects(5, {0, 0, 80, 23}, 10, 3);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0], (CellRect{0, 0, 40, 11}));  // the left column holds two
    EXPECT_EQ(five[2], (CellRect{40, 0, 40, 7}));  // the right column holds three
    EXPECT_TRUE(TileRects(64, {0, 0, 80, 23}, 10, 3).empty());
}

TEST(CascadeRects, StepOneCellTowardsTheFront) {
    EXPECT_EQ(CascadeRects(3, {0, 0, 80, 23}, 10, 3),
              (std::vector<CellRect>{{2, 2, 78, 21}, {1, 1, 79, 22}, {0, 0, 80, 23}}));
    EXPECT_TRUE(CascadeRects(22, {0, 0, 80, 23}, 10, 3).empty());
}

}  // namespace
}  // namespace sora::ui
