/*
 * Gregorian date arithmetic for the month pages: WeekdayOf gives the column of a month's first
 * day, DaysInMonth how many days follow, and BuildMonthPage lays them out in Monday-first weeks,
 * while AddMonths steps between months within the supported years.
 */
#include "ui/model/calendar.h"

#include <algorithm>

namespace sora::ui {

// 1900 is not a leap year, 2000 is.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    // month must lie in 1 to 12, as it indexes the table.
    return kDays[month - 1];
}

int WeekdayOf(int year, int month, int day) {
    // Zeller's congruence (0 = Saturday) with January and February counted as months 13
    // and 14 of the year before, so that the leap day ends the counted year.
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    const int fromSaturday =
        (day + (13 * (month + 1)) / 5 + year + year / 4 - year / 100 + year / 400) % 7;
    // Zeller's 2 (Monday) becomes 0 and 1 (Sunday) becomes 6. For 1 January 2024 the sum is 2550,
    // remainder 2, so Monday.
    return (fromSaturday + 5) % 7;
}

YearMonth AddMonths(YearMonth ym, int months) {
    // Months counted from year 0: December 2024 plus 1 is 24300, which gives January 2025; the
    // clamp keeps the result within January 1 to December 9999.
    const long index = static_cast<long>(ym.year) * 12 + (ym.month - 1) + months;
    const long first = static_cast<long>(kFirstCalendarYear) * 12;
    const long last = static_cast<long>(kLastCalendarYear) * 12 + 11;
    const long clamped = std::clamp(index, first, last);
    return YearMonth{static_cast<int>(clamped / 12), static_cast<int>(clamped % 12) + 1};
}

MonthPage BuildMonthPage(YearMonth ym) {
    MonthPage page{ym, {}};
    const int days = DaysInMonth(ym.year, ym.month);
    int column = WeekdayOf(ym.year, ym.month, 1);
    std::array<int, 7> week{};
    for (int day = 1; day <= days; ++day) {
        week[static_cast<std::size_t>(column)] = day;
        // A week is stored once Sunday is filled or the month ends; columns not set stay 0.
        if (++column == 7 || day == days) {
            page.weeks.push_back(week);
            week = {};
            column = 0;
        }
    }
    return page;
}

std::string GermanMonthName(int month) {
    static const char* const kNames[12] = {"Januar",    "Februar", "März",     "April",
                                           "Mai",       "Juni",    "Juli",     "August",
                                           "September", "Oktober", "November", "Dezember"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

std::string MonthTitle(YearMonth ym) {
    return GermanMonthName(ym.month) + " " + std::to_string(ym.year);
}

}  // namespace sora::ui
