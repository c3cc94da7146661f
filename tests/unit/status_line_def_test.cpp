/*
 * Tests how a help context picks a status-line range, and which help contexts have a status hint.
 */
#include "ui/model/status_line_def.h"

#include <gtest/gtest.h>

namespace sora::ui {
namespace {

TEST(SelectStatusRange, FirstRangeHoldingTheContextWins) {
    // Ranges overlap at 90: the first one wins there, the second from 91 on.
    StatusLineDef line{{{0, 90, {{"~F1~Hilfe", "F1", 9}, {"~Tab~ Eingabe", "", 9}}},
                        {90, 103, {{"~F1~Hilfe", "F1", 9}}}}};
    struct Case {
        std::uint16_t ctx;
        std::size_t items;  // 0 = no range matches
    };
    // Both bounds of a range count. 90 lies in both ranges and gets the first range's 2 items. 103
    // still lies in the second range, and 104 lies in no range.
    static const Case cases[] = {{0, 2}, {74, 2}, {90, 2}, {91, 1}, {103, 1}, {104, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ctx);
        const StatusRange* range = SelectStatusRange(line, c.ctx);
        EXPECT_EQ(range ? range->items.size() : 0u, c.items);
    }
}

TEST(StatusHint, OnlyThePrinterContextsHaveAHint) {
    EXPECT_EQ(StatusHint(70), "Drucker nach EPSON-Standard");
    EXPECT_EQ(StatusHint(71), "Drucker nach HP-Standard");
    EXPECT_EQ(StatusHint(72), "ausgewählter Drucker als Standard-Drucker");
    EXPECT_EQ(StatusHint(74), "");
}

}  // namespace
}  // namespace sora::ui
