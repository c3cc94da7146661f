/*
 * Provides the arrow button beside an input line and the modal list of history entries that
 * ChooseFromHistory runs. HistoryPopup places itself from the input line's position on the screen,
 * shows at most eight rows and ends with cmOK when an entry is activated. ChooseFromHistory then
 * reads the selected index and returns a copy of that entry. It returns nothing for an empty
 * history, a cancelled list or a missing or out-of-range selection.
 */
#include "ui/history_list.h"

#include <algorithm>

#include "ui/classic_geometry.h"
#include "ui/controls/list_view.h"
#include "ui/modal_dialog.h"
#include "ui/text.h"

namespace sora::ui {
namespace {

constexpr int kMaxRows = 8;

class HistoryPopup final : public ModalDialog {
  public:
    HistoryPopup(Application& app, const finalcut::FWidget& input,
                 const std::vector<std::string>& entries)
        : ModalDialog(app, "Verlauf"), list_{new ListView(this)} {
        setResizeable(false);
        setMinimizable(false);
        // The popup takes the help context of the input line or of its nearest owner.
        setHelpContext(HelpContextOf(&input));
        const auto* desktop = getRootWidget();
        const int deskWidth = int(desktop->getClientWidth());
        const int deskHeight = int(desktop->getClientHeight());
        // The dialog has at most kMaxRows rows however many entries there are.
        const int rows = std::min<int>(kMaxRows, int(entries.size()));
        const int width = std::min(int(input.getWidth()) + 3, deskWidth);
        // Two more rows for the frame.
        const int height = rows + 2;
        // The line's cell on the desktop (0-based, below the menu bar). The list lines up
        // with the line and hangs below it, or sits above it near the bottom.
        const int column = input.getTermX() - desktop->getTermX() - desktop->getLeftPadding();
        const int row = input.getTermY() - desktop->getTermY() - desktop->getTopPadding();
        int top = row + 1;
        // Example: on a desktop 24 rows high, a line at row 20 with height 10 would give top 21,
        // and 21 + 10 + 1 = 32 > 24, so top becomes max(0, 20 - 10 - 1) = 9 and the list sits
        // above the line.
        if (top + height + 1 > deskHeight) top = std::max(0, row - height - 1);
        // Starting one column left of the line, then clamped onto the desktop: a line at column 0
        // gives -1, which becomes 0, and a popup wider than the room left starts at deskWidth -
        // width.
        const int left = std::clamp(column - 1, 0, std::max(0, deskWidth - width));
        PlaceClassicDialog(*this, {left, top, left + width, top + height});
        list_->setGeometry(finalcut::FPoint{1, 1},
                           finalcut::FSize{std::size_t(width - 2), std::size_t(rows)});
        // The getter reads the caller's vector by reference; ChooseFromHistory keeps that vector
        // alive for the popup's whole run.
        list_->SetEntries(entries.size(), [&entries](std::size_t i) { return entries[i]; });
        list_->OnActivated([this] { EndModal(cmOK); });
    }

    std::optional<std::size_t> Selected() const { return list_->Selected(); }

  private:
    ListView* list_;
};

}  // namespace

HistoryButton::HistoryButton(finalcut::FWidget* parent, std::function<void()> pressed)
    : Guarded<finalcut::FWidget>{parent}, pressed_{std::move(pressed)} {
    unsetFocusable();
}

void HistoryButton::draw() {
    // The classic look: a small green button with an arrow, its edges half blocks.
    const auto* owner = getParentWidget();
    // The half blocks take the owner's background so that they blend into the dialog around them;
    // without an owner the theme's dialog background is used.
    const finalcut::FColor background =
        owner != nullptr ? owner->getBackgroundColor() : getColorTheme()->dialog_bg;
    print() << finalcut::FPoint{1, 1};
    setColor(finalcut::FColor::Green, background);
    print(finalcut::FString{std::wstring(1, ToScreenChar(U'▐'))});
    setColor(finalcut::FColor::Black, finalcut::FColor::Green);
    print(finalcut::FString{std::wstring(1, ToScreenChar(U'↓'))});
    setColor(finalcut::FColor::Green, background);
    print(finalcut::FString{std::wstring(1, ToScreenChar(U'▌'))});
}

void HistoryButton::onMouseDown(finalcut::FMouseEvent* event) {
    // Only a left click presses the button. It never takes the focus, so the focus does not move
    // away from the input line.
    if (event->getButton() == finalcut::MouseButton::Left && pressed_) pressed_();
}

std::optional<std::string> ChooseFromHistory(Application& app, const finalcut::FWidget& input,
                                             const std::vector<std::string>& entries) {
    if (entries.empty()) return std::nullopt;
    HistoryPopup popup(app, input, entries);
    if (popup.Execute() != cmOK) return std::nullopt;
    const auto index = popup.Selected();
    // The index is checked against the entries before they are indexed.
    if (!index || *index >= entries.size()) return std::nullopt;
    return entries[*index];
}

}  // namespace sora::ui
