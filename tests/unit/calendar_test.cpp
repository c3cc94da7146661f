/*
 * Checks the month calendar model: BuildMonthPage lays a month out in weeks of seven cells, with 0
 * for cells that hold no day. AddMonths steps across years but stays within year 1 to 9999.
 * MonthTitle names a month in German followed by its year.
 */
#include "ui/model/calendar.h"

#include <gtest/gtest.h>

namespace sora::ui {
namespace {

using Week = std::array<int, 7>;

// Weeks run Monday to Sunday. 1 September 2024 is a Sunday, so it sits alone in the last cell of
// the first week and the page needs six weeks.
TEST(BuildMonthPage, PlacesTheDaysUnderTheirWeekdays) {
    struct Case {
        YearMonth month;
        const char* why;
        std::size_t weeks;
        Week first;
        Week last;
    };
    // The February cases cover the leap year rules: 1900 is divisible by 100 and not by 400, so it
    // has 28 days; 2000 is divisible by 400, so it has 29.
    static const Case cases[] = {
        {{2024, 2}, "leap year", 5, {0, 0, 0, 1, 2, 3, 4}, {26, 27, 28, 29, 0, 0, 0}},
        {{2023, 2}, "common year", 5, {0, 0, 1, 2, 3, 4, 5}, {27, 28, 0, 0, 0, 0, 0}},
        {{2024, 9}, "starts on a Sunday", 6, {0, 0, 0, 0, 0, 0, 1}, {30, 0, 0, 0, 0, 0, 0}},
        {{2021, 2}, "four full weeks", 4, {1, 2, 3, 4, 5, 6, 7}, {22, 23, 24, 25, 26, 27, 28}},
        {{1900, 2}, "century, no leap year", 5, {0, 0, 0, 1, 2, 3, 4}, {26, 27, 28, 0, 0, 0, 0}},
        {{2000, 2}, "400th year, leap year", 5, {0, 1, 2, 3, 4, 5, 6}, {28, 29, 0, 0, 0, 0, 0}},
        {{2024, 12}, "31 days", 6, {0, 0, 0, 0, 0, 0, 1}, {30, 31, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const MonthPage page = BuildMonthPage(c.month);
        ASSERT_EQ(page.weeks.size(), c.weeks);
        EXPECT_EQ(page.weeks.front(), c.first);
        EXPECT_EQ(page.weeks.back(), c.last);
        // The weeks between run on without gaps.
        for (std::size_t w = 1; w + 1 < page.weeks.size(); ++w) {
            // Only inner weeks are checked this way, since the first and last weeks may hold
            // zeros; those two are compared whole above.
            EXPECT_EQ(page.weeks[w][0], page.weeks[w - 1][6] + 1);
        }
    }
}

TEST(AddMonths, CrossesYearsAndStopsAtTheEndsOfTheCalendar) {
    struct Case {
        YearMonth from;
        int months;
        YearMonth to;
    };
    // Example: May 2024 minus 29 months is 24*12+4-29 = 263 months after January 2000, which is
    // year 2021 with remainder 11, so December 2021. Steps before 1-1 or past 9999-12 stay at that
    // end.
    static const Case cases[] = {
        {{2024, 12}, 1, {2025, 1}},   {{2024, 1}, -1, {2023, 12}}, {{2024, 5}, 12, {2025, 5}},
        {{2024, 5}, -29, {2021, 12}}, {{1, 1}, -1, {1, 1}},        {{9999, 12}, 1, {9999, 12}},
    };
    for (const auto& c : cases) {
        // The trace shows the start month and the step, since the cases carry no description of
        // their own.
        SCOPED_TRACE(testing::Message() << c.from.year << "-" << c.from.month << " + " << c.months);
        const YearMonth got = AddMonths(c.from, c.months);
        EXPECT_EQ(got.year, c.to.year);
        EXPECT_EQ(got.month, c.to.month);
    }
}

TEST(MonthTitle, NamesTheMonthInGerman) {
    EXPECT_EQ(MonthTitle({2024, 1}), "Januar 2024");
    EXPECT_EQ(MonthTitle({2025, 3}), "März 2025");
    EXPECT_EQ(MonthTitle({1999, 12}), "Dezember 1999");
}

}  // namespace
}  // namespace sora::ui
