/*
 * Shows the chosen status items, registers a global key for each keyed item and turns clicks into
 * commands. ChooseItems takes the definition's range for the current help context and lays the
 * items out left to right. It keeps their column spans in shown_ and retires the keys of the
 * previous items. draw paints from shown_, with enabled_ greying items, pressedItem_ marking the
 * item under a press, and the note or hint after the last item. FollowHelpContext rebuilds only
 * when the range changes; otherwise it just renews the hint.
 */
#include "ui/status_line_view.h"

#include <utility>

#include "ui/global_key.h"
#include "ui/key_codes.h"
#include "ui/model/hot_text.h"
#include "ui/text.h"

namespace sora::ui {

StatusLineView::StatusLineView(finalcut::FWidget* parent, CommandSink send, EnabledQuery enabled)
    : Guarded<finalcut::FWindow>(parent), send_(std::move(send)), enabled_(std::move(enabled)) {
    ignorePadding();
    setAlwaysOnTop();
    unsetFocusable();
    // The desktop ends above this row.
    getRootWidget()->setBottomPadding(1, true);
    // Puts the view into the desktop's last row at full width.
    adjustSize();
}

StatusLineView::~StatusLineView() {
    // The keys live outside the view's children, so each must be retired here.
    for (GlobalKey* key : keys_) GlobalKey::Retire(key);
}

void StatusLineView::SetDefinition(StatusLineDef definition) {
    definition_ = std::move(definition);
    ChooseItems();
}

void StatusLineView::FollowHelpContext(std::uint16_t helpCtx) {
    // chosen_ makes the first call choose even when helpCtx equals the initial 0.
    if (chosen_ && helpCtx == helpCtx_) return;
    // The range is compared by pointer, before and after the context changes.
    const StatusRange* before = SelectStatusRange(definition_, helpCtx_);
    helpCtx_ = helpCtx;
    // The same items stay with their keys; only the hint may change.
    if (chosen_ && SelectStatusRange(definition_, helpCtx_) == before) {
        const std::string hint = StatusHint(helpCtx_);
        if (hint != hint_) {
            hint_ = hint;
            Refresh();
        }
        return;
    }
    ChooseItems();
}

void StatusLineView::Refresh() {
    if (isShown()) redraw();
}

void StatusLineView::SetNote(std::string note) {
    if (note == note_) return;
    note_ = std::move(note);
    Refresh();
}

std::vector<std::uint16_t> StatusLineView::Commands() const {
    std::vector<std::uint16_t> commands;
    for (const ShownItem& shown : shown_) commands.push_back(shown.item.command);
    return commands;
}

void StatusLineView::ChooseItems() {
    chosen_ = true;
    // The old items' keys go first, so a key whose item is no longer shown sends nothing.
    for (GlobalKey* key : keys_) GlobalKey::Retire(key);
    keys_.clear();
    shown_.clear();
    // An index from a press would point into the old list.
    pressedItem_ = -1;
    if (const StatusRange* range = SelectStatusRange(definition_, helpCtx_)) {
        // Each item spans from the blank before its text to the blank after it. With a text 8
        // columns wide, the first item covers 1 to 10 and the next starts at 11.
        int column = 2;
        for (const StatusItem& item : range->items) {
            const int width = static_cast<int>(TextColumns(StripHotMarks(item.text)));
            shown_.push_back({item, column - 1, column + width});
            column += width + 2;
            // Items without a key name, or with a name ToolkitKeyFromName does not know, get no
            // key.
            if (item.keyName.empty()) continue;
            if (const auto code = ToolkitKeyFromName(item.keyName)) {
                const std::uint16_t command = item.command;
                // The command is copied into the handler, since the item it came from is replaced
                // on the next choice.
                keys_.push_back(new GlobalKey(this, *code, [this, command](auto* event) {
                    event->accept();
                    send_(command);
                }));
            }
        }
    }
    hint_ = StatusHint(helpCtx_);
    Refresh();
}

void StatusLineView::draw() {
    const auto& colors = getColorTheme();
    const int width = static_cast<int>(getWidth());
    setColor(colors->statusbar_fg, colors->statusbar_bg);
    // The whole row is blanked first, so nothing from a longer earlier layout remains.
    print() << finalcut::FPoint{1, 1} << finalcut::FString(std::size_t(width), L' ');
    int column = 1;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const ShownItem& shown = shown_[i];
        const bool enabled = enabled_(shown.item.command);
        const bool pressed = static_cast<int>(i) == pressedItem_;
        const auto fg = pressed ? colors->statusbar_active_fg : colors->statusbar_fg;
        const auto bg = pressed ? colors->statusbar_active_bg : colors->statusbar_bg;
        column = shown.firstColumn;
        // An item that starts past the right edge ends drawing; every later item starts further
        // right.
        if (column > width) break;
        print() << finalcut::FPoint{column, 1};
        setColor(fg, bg);
        print(' ');
        for (const auto& segment : SplitHotText(shown.item.text)) {
            // A disabled item is greyed throughout, its hot letters included.
            if (!enabled) {
                setColor(colors->menu_inactive_fg, bg);
            } else if (segment.hot) {
                setColor(
                    pressed ? colors->statusbar_active_hotkey_fg : colors->statusbar_hotkey_fg,
                    pressed ? colors->statusbar_active_hotkey_bg : colors->statusbar_hotkey_bg);
            } else {
                setColor(fg, bg);
            }
            print(ToFString(segment.text));
        }
        setColor(fg, bg);
        print(' ');
        // After the loop, column is where the separator goes: one past the last item drawn.
        column = shown.lastColumn + 1;
    }
    // A note, while set, replaces the hint.
    const std::string& hint = note_.empty() ? hint_ : note_;
    // The separator and the blank after it need two columns inside the row.
    if (!hint.empty() && column + 2 <= width) {
        setColor(colors->statusbar_separator_fg, colors->statusbar_bg);
        print() << finalcut::FPoint{column, 1} << finalcut::UniChar::BoxDrawingsVertical;
        setColor(colors->statusbar_fg, colors->statusbar_bg);
        print() << ' ' << ToFString(hint);
    }
}

void StatusLineView::adjustSize() {
    finalcut::FWindow::adjustSize();
    // Row getDesktopHeight(), one row high, across the desktop's full width.
    setGeometry(finalcut::FPoint{1, int(getDesktopHeight())}, finalcut::FSize{getDesktopWidth(), 1},
                false);
}

// Columns after the last item give -1.
int StatusLineView::ItemAt(int column) const {
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (column >= shown_[i].firstColumn && column <= shown_[i].lastColumn) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void StatusLineView::onMouseDown(finalcut::FMouseEvent* event) {
    if (event->getButton() != finalcut::MouseButton::Left) return;
    // A press on no item stores -1, so nothing is drawn as pressed.
    pressedItem_ = ItemAt(event->getX());
    redraw();
}

void StatusLineView::onMouseDoubleClick(finalcut::FMouseEvent* event) {
    // Two presses in quick succession (also on two items, when the toolkit takes them for
    // one place) are two presses here.
    onMouseDown(event);
}

void StatusLineView::onMouseUp(finalcut::FMouseEvent* event) {
    if (event->getButton() != finalcut::MouseButton::Left) return;
    // The pressed state is cleared before the redraw, also when the release lands elsewhere.
    const int pressed = std::exchange(pressedItem_, -1);
    redraw();
    // The command goes out only when the release lands on the item that was pressed; dragging off
    // cancels it.
    if (pressed >= 0 && pressed == ItemAt(event->getX())) {
        // The command may swap the definition, so take it before sending.
        const std::uint16_t command = shown_[static_cast<std::size_t>(pressed)].item.command;
        send_(command);
    }
}

}  // namespace sora::ui
