/*
 * A one-column list that scrolls, with a vertical scroll bar in its last column; entry texts are
 * fetched by index through a callback, and the selection and top row live in cursor_. Keys,
 * clicks, the wheel and the scroll bar each change cursor_ and then call Changed, which updates
 * the scroll bar, redraws, and calls the moved callback only when the selection moved. Enter and a
 * double click on the selected entry call the activated callback.
 */
#include "ui/controls/list_view.h"

#include <algorithm>

#include "platform/cell_width.h"
#include "ui/focus_change.h"
#include "ui/model/fit_text.h"
#include "ui/text.h"

namespace sora::ui {
namespace {

using finalcut::FKey;

// Rows scrolled per wheel step, over the list and over its scroll bar alike.
constexpr long kWheelRows = 3;

// Keys from the space up to 0x10fff count as typed characters and start a jump to a matching
// entry.
bool IsTypedCharacter(FKey key) { return key >= FKey(0x20) && key <= FKey(0x10fff); }

}  // namespace

ListView::ListView(finalcut::FWidget* parent)
    : Guarded<finalcut::FWidget>{parent},
      scrollbar_{new finalcut::FScrollbar(finalcut::Orientation::Vertical, this)} {
    setFocusable();
    // The scroll bar's value is the list's top row.
    scrollbar_->setMinimum(0);
    scrollbar_->addCallback("change-value", [this] { OnScrollbar(); });
}

void ListView::SetEntries(std::size_t count, TextOf textOf) {
    // The callback is asked again for every visible row on each draw, so what it reads must stay
    // alive as long as the list.
    textOf_ = std::move(textOf);
    cursor_.Reset(count);
    // Loading new entries never sends the moved callback.
    Changed(false);
}

std::optional<std::size_t> ListView::Selected() const {
    if (cursor_.Empty()) return std::nullopt;
    return cursor_.Selected();
}

void ListView::setGeometry(const finalcut::FPoint& pos, const finalcut::FSize& size, bool adjust) {
    finalcut::FWidget::setGeometry(pos, size, adjust);
    // At least one row, so paging always has a page to move by.
    const std::size_t height = std::max<std::size_t>(size.getHeight(), 1);
    cursor_.SetPageHeight(height);
    scrollbar_->setGeometry(finalcut::FPoint{int(getWidth()), 1}, finalcut::FSize{1, height});
    SyncScrollbar();
}

void ListView::draw() {
    const auto& theme = getColorTheme();
    // Example: a width of 20 leaves 19 columns for text, a blank plus at most 18 cells of the
    // entry.
    const std::size_t width = getWidth() > 1 ? getWidth() - 1 : 1;  // the scroll bar's column
    for (std::size_t row = 0; row < getHeight(); ++row) {
        const std::size_t index = cursor_.Top() + row;
        std::string text;
        if (index < cursor_.Count() && textOf_) text = " " + FitToCells(textOf_(index), width - 1);
        // Padding to the full width overwrites the old row, also below the last entry.
        text.append(width - std::min(width, Utf8CellWidth(text)), ' ');
        // The selected row shows whether the list has the focus.
        if (index < cursor_.Count() && index == cursor_.Selected()) {
            if (hasFocus()) {
                setColor(theme->current_element_focus_fg, theme->current_element_focus_bg);
            } else {
                setColor(theme->selected_current_element_fg, theme->selected_current_element_bg);
            }
        } else {
            setColor(theme->list_fg, theme->list_bg);
        }
        print() << finalcut::FPoint{1, int(row) + 1} << ToFString(text);
    }
}

void ListView::Changed(bool moved) {
    SyncScrollbar();
    if (isShown()) redraw();
    if (moved && moved_) moved_();
}

void ListView::SyncScrollbar() {
    // The scroll bar takes int, so counts and rows are capped at INT32_MAX.
    scrollbar_->setMaximum(int(std::min<std::size_t>(cursor_.MaxTop(), INT32_MAX)));
    scrollbar_->setPageSize(int(std::min<std::size_t>(cursor_.Count(), INT32_MAX)),
                            int(cursor_.PageHeight()));
    // The slider is computed from the new maximum and page size before the value is placed on it.
    scrollbar_->calculateSliderValues();
    scrollbar_->setValue(int(std::min<std::size_t>(cursor_.Top(), INT32_MAX)));
    if (isShown()) scrollbar_->drawBar();
}

void ListView::OnScrollbar() {
    const long page = long(cursor_.PageHeight());
    const long top = long(cursor_.Top());
    using Scroll = finalcut::FScrollbar::ScrollType;
    // Example: top 10, page 8: PageBackward gives 2; StepBackward at top 0 gives -1, which is
    // raised to 0 below.
    long target = top;
    switch (scrollbar_->getScrollType()) {
        case Scroll::StepBackward:
            target = top - 1;
            break;
        case Scroll::StepForward:
            target = top + 1;
            break;
        case Scroll::PageBackward:
            target = top - page;
            break;
        case Scroll::PageForward:
            target = top + page;
            break;
        case Scroll::WheelUp:
            target = top - kWheelRows;
            break;
        case Scroll::WheelDown:
            target = top + kWheelRows;
            break;
        case Scroll::Jump:
            // The row the slider was dragged to.
            target = scrollbar_->getValue();
            break;
        default:
            break;
    }
    // Only negative targets are clamped here, before the conversion to an unsigned row.
    cursor_.ScrollTo(std::size_t(std::max(0L, target)));
    Changed(false);
}

void ListView::onKeyPress(finalcut::FKeyEvent* event) {
    const FKey key = event->key();
    // Kept so the moved callback fires only when the key changed the selection.
    const std::size_t before = cursor_.Selected();
    switch (key) {
        case FKey::Up:
            cursor_.MoveBy(-1);
            break;
        case FKey::Down:
            cursor_.MoveBy(1);
            break;
        case FKey::Page_up:
            cursor_.PageUp();
            break;
        case FKey::Page_down:
            cursor_.PageDown();
            break;
        case FKey::Home:
        case FKey::Ctrl_home:
            cursor_.Select(0);
            break;
        case FKey::End:
        case FKey::Ctrl_end:
            // Passes the count, one past the last index.
            cursor_.Select(cursor_.Count());
            break;
        case FKey::Left:
        case FKey::Right:
            break;  // one column: nowhere to go, and the focus stays
        case FKey::Return:
        case FKey::Enter:
            // Without a handler or entries, Enter goes on to the dialog's default button.
            if (!activated_ || cursor_.Empty()) {
                event->ignore();
                return;
            }
            event->accept();
            activated_();
            return;
        default:
            if (!IsTypedCharacter(key) || key == FKey::Space) {
                event->ignore();  // Tab, Esc, F1, Alt+letter: the dialog's
                return;
            }
            {
                // The returned view points into scratch, so each text lives until the next one is
                // fetched.
                std::string scratch;
                const auto textOf = [&](std::size_t index) -> std::string_view {
                    scratch = textOf_ ? textOf_(index) : std::string();
                    return scratch;
                };
                if (!cursor_.JumpTo(static_cast<char32_t>(key), textOf)) {
                    finalcut::FVTerm::getFOutput()->beep();
                }
            }
            break;
    }
    event->accept();
    Changed(cursor_.Selected() != before);
}

std::optional<std::size_t> ListView::EntryAt(int row) const {
    if (row < 1) return std::nullopt;
    // Rows are 1-based: top 5 and row 3 give entry 7.
    const std::size_t index = cursor_.Top() + std::size_t(row - 1);
    if (index >= cursor_.Count()) return std::nullopt;
    return index;
}

void ListView::onMouseDown(finalcut::FMouseEvent* event) {
    if (event->getButton() != finalcut::MouseButton::Left) return;
    // A click focuses the list even below the last entry.
    MoveFocusTo(this);
    const auto index = EntryAt(event->getY());
    if (!index) return;
    const bool moved = *index != cursor_.Selected();
    cursor_.Select(*index);
    Changed(moved);
}

void ListView::onMouseDoubleClick(finalcut::FMouseEvent* event) {
    if (event->getButton() != finalcut::MouseButton::Left) return;
    const auto index = EntryAt(event->getY());
    // Only the entry that is already selected is activated.
    if (!index || *index != cursor_.Selected()) return;
    if (activated_) activated_();
}

void ListView::onWheel(finalcut::FWheelEvent* event) {
    const long top = long(cursor_.Top());
    if (event->getWheel() == finalcut::MouseWheel::Up) {
        cursor_.ScrollTo(std::size_t(std::max(0L, top - kWheelRows)));
    } else if (event->getWheel() == finalcut::MouseWheel::Down) {
        // No upper clamp here; the down scroll is handed to cursor_ as is.
        cursor_.ScrollTo(std::size_t(top + kWheelRows));
    }
    Changed(false);
}

void ListView::onFocusIn(finalcut::FFocusEvent* event) {
    // The selected row's colours depend on the focus, so the list is redrawn on every change of
    // focus.
    redraw();
    finalcut::FWidget::onFocusIn(event);
}

void ListView::onFocusOut(finalcut::FFocusEvent* event) {
    redraw();
    finalcut::FWidget::onFocusOut(event);
}

void ListView::onShow(finalcut::FShowEvent*) { scrollbar_->redraw(); }

}  // namespace sora::ui
