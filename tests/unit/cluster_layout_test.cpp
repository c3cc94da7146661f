/*
 * Tests ClusterLayout, which places a cluster's items, given by their text widths and a row count,
 * into columns that fill top to bottom, then answers three questions: the cell (Column, Row) of an
 * item, the item under a mouse position (ItemAt, -1 for none), and the item an arrow key selects
 * from another (Move, wrapping at the ends).
 */
#include "ui/controls/cluster_layout.h"

#include <gtest/gtest.h>

namespace sora::ui {
namespace {

TEST(ClusterLayout, OneRowClusterPutsItemsSideBySide) {
    // "RG58" / " RG213" and " dBi " / " dBd": the second item starts 6 cells after
    // the first item's text (the " ( ) " mark and one blank).
    const ClusterLayout cable{{4, 6}, 1};
    EXPECT_EQ(cable.Column(0), 0);
    // Item 1 starts at 4 + 6 = 10; with a first text of 5 cells the same rule gives 5 + 6 = 11.
    EXPECT_EQ(cable.Column(1), 10);
    const ClusterLayout gain{{5, 4}, 1};
    EXPECT_EQ(gain.Column(1), 11);
    // One row means every item stays on row 0.
    EXPECT_EQ(gain.Row(1), 0);
}

TEST(ClusterLayout, ItemsFillRowsThenColumns) {
    // Twelve items in twelve rows make a single column, so the last item sits at column 0, row 11.
    const ClusterLayout bands{std::vector<int>(12, 6), 12};
    EXPECT_EQ(bands.Column(11), 0);
    EXPECT_EQ(bands.Row(11), 11);
    // Two rows: columns start after the widest text of the column before.
    const ClusterLayout grid{{3, 8, 5, 2, 4}, 2};
    EXPECT_EQ(grid.Column(1), 0);
    // Column 0 holds items 0 and 1 (widths 3 and 8), so column 1 starts at 8 + 6 = 14; it holds
    // items 2 and 3 (widths 5 and 2), so column 2 starts at 14 + 5 + 6 = 25 and holds item 4 alone
    // on row 0.
    EXPECT_EQ(grid.Column(2), 14);
    EXPECT_EQ(grid.Column(3), 14);
    EXPECT_EQ(grid.Column(4), 25);
    EXPECT_EQ(grid.Row(4), 0);
}

TEST(ClusterLayout, FindsTheItemUnderTheMouse) {
    const ClusterLayout cable{{4, 6}, 1};
    const ClusterLayout grid{{3, 8, 5, 2, 4}, 2};
    struct Case {
        const ClusterLayout* layout;
        int x, y;
        int item;
    };
    // x = 9 still hits item 0 because its area runs up to where item 1 begins; a row below the
    // cluster's only row, or x below 0, hits nothing.
    const Case cases[] = {
        {&cable, 0, 0, 0},  {&cable, 9, 0, 0},   {&cable, 10, 0, 1}, {&cable, 21, 0, 1},
        {&cable, 3, 1, -1}, {&cable, -1, 0, -1}, {&grid, 13, 1, 1},  {&grid, 14, 1, 3},
        {&grid, 30, 0, 4},  {&grid, 30, 1, -1},  // the last column has no second row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(c.layout->ItemAt(c.x, c.y), c.item);
    }
}

TEST(ClusterLayout, ArrowsMoveTheSelectionAndWrapAround) {
    const ClusterLayout column{{5, 5, 5}, 3};
    const ClusterLayout row{{4, 6}, 1};
    const ClusterLayout grid{{3, 8, 5, 2, 4}, 2};
    struct Case {
        const ClusterLayout* layout;
        int from;
        ClusterKey key;
        int to;
    };
    // In one column Left and Right step back and forward like Up and Down. In the grid Right keeps
    // the row and goes to the next column (0 to 2), while Right from the last column moves on to
    // the first column of the next row (4 to 1); Left from item 0 wraps to the last item.
    const Case cases[] = {
        {&column, 0, ClusterKey::Down, 1},  {&column, 2, ClusterKey::Down, 0},
        {&column, 0, ClusterKey::Up, 2},    {&column, 1, ClusterKey::Left, 0},
        {&column, 2, ClusterKey::Right, 0}, {&row, 0, ClusterKey::Right, 1},
        {&row, 1, ClusterKey::Right, 0},    {&row, 0, ClusterKey::Left, 1},
        {&grid, 0, ClusterKey::Right, 2},   {&grid, 4, ClusterKey::Right, 1},
        {&grid, 2, ClusterKey::Left, 0},    {&grid, 0, ClusterKey::Left, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << static_cast<int>(c.key));
        EXPECT_EQ(c.layout->Move(c.from, c.key), c.to);
    }
}

}  // namespace
}  // namespace sora::ui
