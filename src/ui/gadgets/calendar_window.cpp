/*
 * Shows a month calendar in a gadget window. MonthView keeps the shown year and month, builds the
 * page from the calendar model on each draw, and marks today only when the shown month is the
 * clock's current month. Arrow, page and plus or minus keys and clicks on the marks beside the
 * title turn the page by a month, Up and Down by a year, and Home returns to the current month.
 * CalendarWindow places the page at the top right of the desktop.
 */
#include <string>

#include "ui/gadgets/gadget_window.h"
#include "ui/gadgets/gadgets.h"
#include "ui/model/calendar.h"
#include "ui/text.h"

namespace sora::ui {
namespace {

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FString;

constexpr std::size_t kPageWidth = 22;  // " Mo Di Mi Do Fr Sa So " with ◄ and ► above the ends
constexpr std::size_t kPageHeight = 8;  // title, weekday heading, up to six weeks
// All six rows are always drawn; rows beyond the page's weeks print blanks, so a short month
// overwrites what a longer one left there.
constexpr int kWeekRows = 6;

// One month: the title between ◄ and ►, which turn the page, the weekday heading and the
// weeks, with today marked.
class MonthView final : public GadgetFace {
  public:
    MonthView(finalcut::FWidget* parent, const Clock& clock)
        : GadgetFace{parent, kPageWidth, kPageHeight}, clock_{clock} {
        // Only the start month comes from the clock here; draw reads the clock again for today's
        // mark.
        ShowCurrentMonth();
    }

  private:
    void ShowCurrentMonth() {
        const DateTime now = clock_.Now();
        shown_ = YearMonth{now.year, now.month};
    }

    // The model's AddMonths does the stepping; Up and Down pass -12 and 12 to move a whole year.
    void Turn(int months) { shown_ = AddMonths(shown_, months); }

    void draw() override {
        const DateTime now = clock_.Now();
        const bool currentMonth = shown_ == YearMonth{now.year, now.month};
        const MonthPage page = BuildMonthPage(shown_);

        const std::wstring title = ToScreenWide(MonthTitle(shown_));
        // The title is centred between the two marks, an odd gap putting the extra blank after it.
        // Example: a 13-column title leaves 22 - 2 - 13 = 7, so 3 blanks before and 4 after.
        const std::size_t gap = kPageWidth - 2 - title.size();
        std::wstring head = L"◄" + std::wstring(gap / 2, L' ') + title;
        head += std::wstring(gap - gap / 2, L' ') + L"►";
        UsePlainColors();
        print() << FPoint{1, 1} << FString{head};
        print() << FPoint{1, 2} << ToFString(std::string(" ") + kWeekdayHeading + " ");

        for (int row = 0; row < kWeekRows; ++row) {
            print() << FPoint{1, 3 + row} << ' ';
            for (std::size_t column = 0; column < 7; ++column) {
                // Day 0 prints as two blanks; days are right-aligned in two columns.
                const int day =
                    std::size_t(row) < page.weeks.size() ? page.weeks[std::size_t(row)][column] : 0;
                const bool today = currentMonth && day == now.day;
                if (today) UseMarkedColors();
                print() << FString{day == 0 ? std::wstring(L"  ")
                                            : (day < 10 ? L" " : L"") + std::to_wstring(day)};
                if (today) UsePlainColors();
                print() << ' ';
            }
        }
    }

    bool HandleKey(FKey key) override {
        switch (key) {
            case FKey::Left:
            case FKey::Page_up:
            case FKey('-'):
                Turn(-1);
                break;
            case FKey::Right:
            case FKey::Page_down:
            case FKey('+'):
                Turn(1);
                break;
            case FKey::Up:
                Turn(-12);
                break;
            case FKey::Down:
                Turn(12);
                break;
            case FKey::Home:
                ShowCurrentMonth();
                break;
            default:
                return false;
        }
        return true;
    }

    bool HandleClick(int x, int y) override {
        // Only the title row carries the marks.
        if (y != 1) return false;
        // The marks are one column wide; the column beside each counts too.
        if (x <= 2) {
            Turn(-1);
        } else if (x >= int(kPageWidth) - 1) {
            Turn(1);
        } else {
            return false;
        }
        return true;
    }

    // Held by reference, so the clock must outlive the window.
    const Clock& clock_;
    YearMonth shown_;
};

class CalendarWindow final : public GadgetWindow {
  public:
    CalendarWindow(finalcut::FWidget* parent, std::uint16_t helpCtx, const Clock& clock)
        : GadgetWindow{parent, "Kalender", helpCtx, openWindows_}, page_{this, clock} {
        SetContent(&page_);
        // Top right corner of the desktop.
        PlaceOnDesktop(RightSideX(kPageWidth), 1, kPageWidth, kPageHeight);
    }

  private:
    MonthView page_;
    // Counts the open calendars for the shifted placement of further ones.
    static int openWindows_;
};

int CalendarWindow::openWindows_ = 0;

}  // namespace

finalcut::FDialog* OpenCalendarWindow(finalcut::FWidget* parent, std::uint16_t helpCtx,
                                      const Clock& clock) {
    return ShowInFront(new CalendarWindow(parent, helpCtx, clock));
}

}  // namespace sora::ui
