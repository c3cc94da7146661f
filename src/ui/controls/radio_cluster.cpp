/*
 * Draws a radio group row by row from a ClusterLayout, which is built from the item widths and the
 * widget's height. Arrow keys and clicks are mapped back to item indices through that same layout.
 * The chosen index lives in value_, and draw, the key handler and the mouse handler all read it.
 * Every change goes through SetValue, which keeps the index within the items and redraws when the
 * cluster is shown. Focus changes only redraw, because the highlight depends on hasFocus().
 */
#include "ui/controls/radio_cluster.h"

#include <algorithm>
#include <utility>

#include "ui/text.h"

namespace sora::ui {

namespace {

constexpr wchar_t kMark = L'\u2022';  // •

}  // namespace

RadioCluster::RadioCluster(finalcut::FWidget* parent, std::vector<std::string> items)
    : Guarded<finalcut::FWidget>{parent} {
    // Items are converted once to screen wide strings, and their lengths are the widths by which
    // the layout places its columns.
    for (const auto& item : items) items_.push_back(ToScreenWide(item));
    setFocusable();
    setVisibleCursor();
}

void RadioCluster::SetValue(std::uint16_t index) {
    if (items_.empty()) {
        value_ = 0;
    } else {
        // Clamps to the last index: with 3 items, SetValue(7) gives 2. An empty cluster keeps 0.
        value_ = std::min<std::uint16_t>(index, static_cast<std::uint16_t>(items_.size() - 1));
    }
    if (isShown()) redraw();
}

ClusterLayout RadioCluster::Layout() const {
    std::vector<int> widths;
    for (const auto& item : items_) widths.push_back(static_cast<int>(item.size()));
    // Rebuilt on every call from the current item widths and the widget's height, which gives the
    // number of rows.
    return ClusterLayout{std::move(widths), static_cast<int>(getHeight())};
}

void RadioCluster::draw() {
    const auto& theme = getColorTheme();
    const bool focused = hasFocus();
    const int width = static_cast<int>(getWidth());
    const ClusterLayout layout = Layout();

    for (int row = 0; row < layout.Rows(); ++row) {
        // Each item owns the cells from its column to the row's end until a later column
        // starts; the chosen item of a focused cluster is highlighted across them.
        std::wstring cells(static_cast<std::size_t>(width), L' ');
        std::vector<bool> highlighted(static_cast<std::size_t>(width), false);
        // A row holds every Rows()-th item starting at the row's own index: with 3 rows, row 0
        // holds items 0, 3, 6. An item whose column is at or past the width ends the row.
        for (int item = row; item < layout.Count(); item += layout.Rows()) {
            const int column = layout.Column(item);
            if (column >= width) break;
            const bool chosen = item == value_;
            const std::wstring text =
                std::wstring{L" ( ) "} + items_[static_cast<std::size_t>(item)];
            // Each item fills from its column to the row's end, with blanks after its text. A
            // later item overwrites from its own column on, so each item keeps only the cells up
            // to the next one.
            for (int x = column; x < width; ++x) {
                const auto k = static_cast<std::size_t>(x - column);
                cells[static_cast<std::size_t>(x)] = k < text.size() ? text[k] : L' ';
                highlighted[static_cast<std::size_t>(x)] = focused && chosen;
            }
            // The mark replaces the blank between the parentheses, two cells after the item's
            // column, and only when that cell lies inside the width.
            if (chosen && column + 2 < width) cells[static_cast<std::size_t>(column + 2)] = kMark;
        }
        print() << finalcut::FPoint{1, row + 1};
        int x = 0;
        // Prints the row in runs of equal highlight and sets the colours once per run: focused
        // highlight, normal, or inactive when the cluster is disabled.
        while (x < width) {
            int end = x;
            while (end < width && highlighted[static_cast<std::size_t>(end)] ==
                                      highlighted[static_cast<std::size_t>(x)]) {
                ++end;
            }
            if (highlighted[static_cast<std::size_t>(x)]) {
                setColor(theme->toggle_button_active_focus_fg,
                         theme->toggle_button_active_focus_bg);
            } else if (isEnabled()) {
                setColor(theme->toggle_button_active_fg, theme->toggle_button_active_bg);
            } else {
                setColor(theme->toggle_button_inactive_fg, theme->toggle_button_inactive_bg);
            }
            print(finalcut::FString{
                cells.substr(static_cast<std::size_t>(x), static_cast<std::size_t>(end - x))});
            x = end;
        }
    }
    // The cursor rests on the chosen item's mark.
    setCursorPos(finalcut::FPoint{layout.Column(value_) + 3, layout.Row(value_) + 1});
}

void RadioCluster::onKeyPress(finalcut::FKeyEvent* event) {
    using finalcut::FKey;
    ClusterKey direction{};
    switch (event->key()) {
        case FKey::Up:
            direction = ClusterKey::Up;
            break;
        case FKey::Down:
            direction = ClusterKey::Down;
            break;
        case FKey::Left:
            direction = ClusterKey::Left;
            break;
        case FKey::Right:
            direction = ClusterKey::Right;
            break;
        case FKey::Space:  // chooses the item that is already chosen
            event->accept();
            return;
        default:
            event->ignore();  // Tab, Enter, F1, hot keys: the dialog's
            return;
    }
    // Arrow keys are accepted even in an empty cluster, so they never reach the dialog; only the
    // move itself is skipped.
    event->accept();
    if (items_.empty()) return;
    // The layout picks the neighbour in the given direction, and the result goes through SetValue,
    // which clamps it and redraws.
    SetValue(static_cast<std::uint16_t>(Layout().Move(value_, direction)));
}

void RadioCluster::onMouseDown(finalcut::FMouseEvent* event) {
    if (event->getButton() != finalcut::MouseButton::Left) return;
    // A click focuses the cluster before it chooses. The coordinates are made 0-based for the
    // layout, and a negative result (no item under the mouse) leaves the value as it is.
    finalcut::setWidgetFocus(this);
    const int item = Layout().ItemAt(event->getX() - 1, event->getY() - 1);
    if (item >= 0) SetValue(static_cast<std::uint16_t>(item));
}

// Redraws so that the chosen item's highlight follows the focus.
void RadioCluster::onFocusIn(finalcut::FFocusEvent* event) {
    redraw();
    finalcut::FWidget::onFocusIn(event);
}

void RadioCluster::onFocusOut(finalcut::FFocusEvent* event) {
    redraw();
    finalcut::FWidget::onFocusOut(event);
}

}  // namespace sora::ui
