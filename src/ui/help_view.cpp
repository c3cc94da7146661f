/*
 * Draws the visible part of a HelpBrowser's layout and turns input into browser moves. draw walks
 * the shown rows from browser_.Top(). DrawLine clips each style run to the cells from Left() to
 * Left() plus the width, and the rest of the row is filled with blanks. Keys, clicks and the wheel
 * change the browser, then Changed redraws and calls the listener, which HelpWindow uses to move
 * its scroll bar. Notes that come back from following a link go to the sink, or become a beep when
 * there is no sink and the note is not empty.
 */
#include "ui/help_view.h"

#include <algorithm>

#include "platform/cell_width.h"
#include "platform/utf8.h"
#include "ui/text.h"

namespace sora::ui {
namespace {

using finalcut::FColor;
using finalcut::FKey;

// Lines moved per wheel step, and cells moved per Left or Right press.
constexpr long kWheelLines = 3;
constexpr long kSidewaysCells = 4;

struct Colors {
    FColor fg;
    FColor bg;
};

// The classic help window: black text on cyan, cross references yellow, the selected one
// yellow on blue.
Colors ColorsOf(HelpStyle style, bool selected) {
    // A selected link looks the same whatever its style.
    if (selected) return {FColor::Yellow, FColor::Blue};
    switch (style) {
        case HelpStyle::Link:
            return {FColor::Yellow, FColor::Cyan};
        case HelpStyle::Heading:
        case HelpStyle::SubHeading:
        case HelpStyle::Emphasis:
            return {FColor::White, FColor::Cyan};
        case HelpStyle::Note:
            return {FColor::White, FColor::Blue};
        default:
            return {FColor::Black, FColor::Cyan};
    }
}

}  // namespace

HelpView::HelpView(finalcut::FWidget* parent, const HelpDocument& document)
    : Guarded<finalcut::FWidget>{parent}, browser_{document} {
    setFocusable();
}

void HelpView::FitToSize() {
    browser_.Resize(getWidth(), getHeight());
    Changed();
}

void HelpView::Changed() {
    redraw();
    if (changed_) changed_();
}

void HelpView::Note(const std::string& note) {
    if (noteSink_) {
        noteSink_(note);
    } else if (!note.empty()) {
        finalcut::FVTerm::getFOutput()->beep();
    }
}

void HelpView::UseStyle(HelpStyle style, bool selected) {
    const Colors colors = ColorsOf(style, selected);
    setColor(colors.fg, colors.bg);
}

void HelpView::draw() {
    const HelpLayout& layout = browser_.Layout();
    const std::size_t width = getWidth();
    for (std::size_t row = 0; row < getHeight(); ++row) {
        print() << finalcut::FPoint{1, int(row) + 1};
        const std::size_t line = browser_.Top() + row;
        // Rows below the last layout line draw nothing and are filled wholly with blanks.
        const std::size_t drawn = line < layout.lines.size() ? DrawLine(layout.lines[line]) : 0;
        // The padding uses the plain text colours, so the last run's colour does not reach the
        // row's end.
        UseStyle(HelpStyle::Text, false);
        if (drawn < width) print(finalcut::FString(width - drawn, L' '));
    }
}

std::size_t HelpView::DrawLine(const DisplayLine& line) {
    const std::size_t left = browser_.Left();
    const std::size_t right = left + getWidth();
    // column counts every cell from the start of the line, including those scrolled off to the
    // left; drawn counts only cells printed.
    std::size_t column = 0;  // of the line, in cells
    std::size_t drawn = 0;
    for (const StyleRun& run : line.runs) {
        std::wstring cells;
        const std::string_view text =
            std::string_view(line.text).substr(run.begin, run.end - run.begin);
        bool lastShown = false;
        // Decoding stops once column reaches right, because the rest of the run and the line lies
        // off the view.
        for (std::size_t pos = 0; pos < text.size() && column < right;) {
            const char32_t c = DecodeUtf8(text, pos);
            const std::size_t width = CellWidth(c);
            // A zero-width character does not move column, and it is kept only when the character
            // before it was printed.
            if (width == 0) {
                // A combining mark goes with the character it follows.
                if (lastShown) cells.push_back(ToScreenChar(c));
                continue;
            }
            const std::size_t end = column + width;
            // Example with left 4 and right 84: a wide character at column 3 ends at 5, so it is
            // not shown, and since 5 > 4 it prints min(5,84) - max(3,4) = 1 blank; one at column
            // 83 ends at 85 and prints 84 - 83 = 1 blank.
            lastShown = column >= left && end <= right;
            if (lastShown) {
                cells.push_back(ToScreenChar(c));
                drawn += width;
            } else if (end > left) {
                // A wide character cut by an edge of the view shows as blanks.
                const std::size_t blanks = std::min(end, right) - std::max(column, left);
                cells.append(blanks, L' ');
                drawn += blanks;
            }
            column = end;
        }
        // A run lying wholly outside the view prints nothing and does not change the colour.
        if (cells.empty()) continue;
        // run.link must be non-zero as well as equal to Selected(), so unlinked runs never take
        // the selected colours.
        UseStyle(run.style, run.link && run.link == browser_.Selected());
        print(finalcut::FString(cells));
    }
    return drawn;
}

bool HelpView::HandleKey(FKey key) {
    // A page leaves one line of the last view on screen: a page height of 20 moves 19 lines, and
    // heights of 1 or 0 still move 1.
    const long page = std::max<long>(1, long(browser_.PageHeight()) - 1);
    switch (key) {
        case FKey::Up:
            browser_.ScrollBy(-1);
            break;
        case FKey::Down:
            browser_.ScrollBy(1);
            break;
        case FKey::Page_up:
            browser_.ScrollBy(-page);
            break;
        case FKey::Page_down:
            browser_.ScrollBy(page);
            break;
        case FKey::Home:
        case FKey::Ctrl_home:
            browser_.ScrollTo(0);
            break;
        case FKey::End:
        case FKey::Ctrl_end:
            browser_.ScrollToEnd();
            break;
        case FKey::Left:
            browser_.ScrollSideways(-kSidewaysCells);
            break;
        case FKey::Right:
            browser_.ScrollSideways(kSidewaysCells);
            break;
        case FKey::Tab:
            browser_.SelectNext();
            break;
        case FKey::Back_tab:
            browser_.SelectPrevious();
            break;
        case FKey::Return:
        case FKey::Enter:
            Note(browser_.FollowSelected());
            break;
        case FKey::Backspace:
        case FKey::F49:  // Alt+F1 as the terminal sends it
        case FKey::Meta_f1:
            // A successful Back clears the last note; with nothing to go back to the key is still
            // taken and nothing else changes.
            if (browser_.Back()) Note({});
            break;
        case FKey::F1:
            Note(browser_.ShowHelpOnHelp());
            break;
        default:
            return false;
    }
    return true;
}

void HelpView::onKeyPress(finalcut::FKeyEvent* event) {
    if (!HandleKey(event->key())) {
        event->ignore();  // Esc and the rest go on to the window
        return;
    }
    // Only keys that were handled redraw and tell the listener.
    event->accept();
    Changed();
}

void HelpView::onMouseDown(finalcut::FMouseEvent* event) {
    if (event->getButton() != finalcut::MouseButton::Left) return;
    if (!hasFocus()) setFocus();
    // The event's coordinates are 1-based within the view; the browser takes 0-based rows and
    // cells.
    const int row = event->getY() - 1;
    const int column = event->getX() - 1;
    // A hit on a link follows it at once. Changed runs after any left click, hit or not.
    if (row >= 0 && column >= 0 && browser_.SelectAt(std::size_t(row), std::size_t(column))) {
        Note(browser_.FollowSelected());
    }
    Changed();
}

void HelpView::onWheel(finalcut::FWheelEvent* event) {
    // Other wheel directions move nothing but still redraw.
    if (event->getWheel() == finalcut::MouseWheel::Up) browser_.ScrollBy(-kWheelLines);
    if (event->getWheel() == finalcut::MouseWheel::Down) browser_.ScrollBy(kWheelLines);
    Changed();
}

}  // namespace sora::ui
