/*
 * Builds a modal message box and runs it until an answer button or Esc ends it. The constructor
 * sizes the box to its longest text line and its button row, then centres it or places it at the
 * given bounds. RunBox shows the box under the desktop's base status line and returns the closing
 * command. ShowMessageBox, AskMessageBox and ScreenMessages all lead into RunBox, and each call
 * passes it at least one answer.
 */
#include "ui/message_box.h"

#include <final/final.h>

#include <algorithm>

#include "ui/application.h"
#include "ui/classic_geometry.h"
#include "ui/modal_dialog.h"
#include "ui/model/hot_text.h"

namespace sora::ui {
namespace {

// Classic layout: the text from (3, 2) to two columns before the right frame, a blank row,
// then the button row (with its shadow) above the bottom frame.
constexpr int kMinWidth = 40;
constexpr int kTextLeft = 3;
constexpr int kTextTop = 2;
constexpr int kMinButtonWidth = 10;
constexpr int kButtonGap = 2;

class MessageBox final : public ModalDialog {
  public:
    MessageBox(Application& app, MessageKind kind, const std::vector<std::string>& lines,
               const std::vector<Command>& answers, std::optional<ClassicRect> bounds)
        : ModalDialog(app, MessageBoxTitle(kind)) {
        // All buttons share one width: the widest caption without its tildes plus 5, but at least
        // 10. For {cmYes, cmNo}, "Ja" gives 7 and "Nein" gives 9, so both buttons are 10 wide.
        int buttonWidth = kMinButtonWidth;
        for (const Command answer : answers) {
            buttonWidth =
                std::max(buttonWidth, int(TextColumns(StripHotMarks(AnswerCaption(answer)))) + 5);
        }
        // The button row is the buttons plus a gap between each pair; two answers give 2*10 + 2 =
        // 22. An empty answers list would make this negative, which is why every caller passes at
        // least one answer.
        const int buttonsWidth =
            int(answers.size()) * buttonWidth + (int(answers.size()) - 1) * kButtonGap;
        std::size_t longest = 0;
        for (const auto& line : lines) longest = std::max(longest, TextColumns(line));
        // A box of short lines with two buttons is max(40, longest + 6, 26) = 40 columns wide, and
        // its height is the line count plus 6.
        const int width = std::max({kMinWidth, int(longest) + 2 * kTextLeft, buttonsWidth + 4});
        const ClassicRect box = bounds ? *bounds : ClassicRect{0, 0, width, int(lines.size()) + 6};
        if (bounds) {
            PlaceClassicDialog(*this, box);
        } else {
            CentreClassicDialog(*this, box.Width(), box.Height());
        }
        // The text runs from column 3 to two columns before the right frame, so a 40-wide box has
        // 35 text columns.
        const int textWidth = box.Width() - kTextLeft - 2;
        AddTextRows({kTextLeft, kTextTop, kTextLeft + textWidth, kTextTop + int(lines.size())},
                    lines, true);
        // The button row is centred: in a 40-wide box with a 22-wide row the buttons start at 9
        // and 21. Each button sits two rows above the bottom, shadow included.
        int left = (box.Width() - buttonsWidth) / 2;
        for (const Command answer : answers) {
            AddButton({left, box.Height() - 3, left + buttonWidth, box.Height() - 1},
                      AnswerCaption(answer), answer, answer == answers.front());
            left += buttonWidth + kButtonGap;
        }
        FocusDefaultButtonFirst();
    }
};

Command RunBox(Application& app, MessageKind kind, const std::vector<std::string>& lines,
               const std::vector<Command>& answers, std::optional<ClassicRect> bounds) {
    const Application::StatusLineScope statusLine(app, app.BaseStatusLine());
    MessageBox box(app, kind, lines, answers, bounds);
    return box.Execute();
}

}  // namespace

std::string MessageBoxTitle(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information:
            return "Information";
        case MessageKind::Warning:
            return "Warnung";
        case MessageKind::Error:
            return "Fehler";
    }
    return {};
}

std::string AnswerCaption(Command answer) {
    switch (answer) {
        case cmYes:
            return "~J~a";
        case cmNo:
            return "~N~ein";
        case cmCancel:
            return "Abbrechen";
        default:
            return "O~K~";
    }
}

void ShowMessageBox(Application& app, MessageKind kind, const std::vector<std::string>& lines,
                    std::optional<ClassicRect> bounds) {
    RunBox(app, kind, lines, {cmOK}, bounds);
}

Command AskMessageBox(Application& app, MessageKind kind, const std::vector<std::string>& lines,
                      const std::vector<Command>& answers) {
    // With no answers given, the box still gets a single OK button.
    if (answers.empty()) return RunBox(app, kind, lines, {cmOK}, std::nullopt);
    return RunBox(app, kind, lines, answers, std::nullopt);
}

void ScreenMessages::Show(MessageKind kind, const std::vector<std::string>& lines) {
    ShowMessageBox(app_, kind, lines);
}

}  // namespace sora::ui
