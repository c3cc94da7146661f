#pragma once
// The calendar gadget's month pages, free of the toolkit. Dates are Gregorian; weeks
// run from Monday to Sunday, as German calendars print them.
#include <array>
#include <string>
#include <vector>

namespace sora::ui {

struct YearMonth {
    int year = 1;
    int month = 1;  // 1 = January
    bool operator==(const YearMonth& other) const {
        return year == other.year && month == other.month;
    }
};

constexpr int kFirstCalendarYear = 1;
constexpr int kLastCalendarYear = 9999;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// 0 = Monday … 6 = Sunday.
int WeekdayOf(int year, int month, int day);

// The month `months` after (or before, when negative) the given one, kept within
// kFirstCalendarYear to kLastCalendarYear.
YearMonth AddMonths(YearMonth ym, int months);

// One page of the calendar: each week holds the day numbers from Monday to Sunday, 0 for
// the days that belong to the neighbouring months. A month spans 4 to 6 weeks.
struct MonthPage {
    YearMonth month;
    std::vector<std::array<int, 7>> weeks;
};

MonthPage BuildMonthPage(YearMonth ym);

// "Januar" … "Dezember".
std::string GermanMonthName(int month);

// "Februar 2024".
std::string MonthTitle(YearMonth ym);

constexpr const char* kWeekdayHeading = "Mo Di Mi Do Fr Sa So";

}  // namespace sora::ui
