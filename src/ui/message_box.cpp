#include "ui/message_box.h"

#include <final/final.h>

#include <algorithm>

#include "ui/application.h"
#include "ui/classic_geometry.h"
#include "ui/model/hot_text.h"

namespace sora::ui {
namespace {

// Classic layout: the text from (3, 2) to two columns before the right frame, a blank row,
// then the button row (with its shadow) above the bottom frame.
constexpr int kMinWidth = 40;
constexpr int kTextLeft = 3;
constexpr int kTextTop = 2;
constexpr int kButtonWidth = 10;

class MessageBox final : public finalcut::FDialog {
  public:
    MessageBox(Application& app, MessageKind kind, const std::vector<std::string>& lines,
               std::optional<ClassicRect> bounds)
        : finalcut::FDialog(app.Desktop()), app_(app) {
        setText(finalcut::FString(MessageBoxTitle(kind)));
        setTitlebarButtonVisibility(false);
        std::size_t longest = 0;
        for (const auto& line : lines) longest = std::max(longest, TextColumns(line));
        const ClassicRect box =
            bounds ? *bounds
                   : ClassicRect{0, 0, std::max(kMinWidth, int(longest) + 2 * kTextLeft),
                                 int(lines.size()) + 6};
        if (bounds) {
            PlaceClassicDialog(*this, box);
        } else {
            CentreClassicDialog(*this, box.Width(), box.Height());
        }
        const int textWidth = box.Width() - kTextLeft - 2;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto* label = new finalcut::FLabel(finalcut::FString(lines[i]), this);
            label->setAlignment(finalcut::Align::Center);
            const int y = kTextTop + int(i);
            PlaceClassic(*label, {kTextLeft, y, kTextLeft + textWidth, y + 1});
        }
        ok_ = new finalcut::FButton("&OK", this);
        const int buttonLeft = (box.Width() - kButtonWidth) / 2;
        PlaceClassicButton(
            *ok_, {buttonLeft, box.Height() - 3, buttonLeft + kButtonWidth, box.Height() - 1});
        ok_->addCallback("clicked", [this] { done(ResultCode::Accept); });
    }

  private:
    void onShow(finalcut::FShowEvent*) override { ok_->setFocus(); }

    void onKeyPress(finalcut::FKeyEvent* event) override {
        if (event->key() == finalcut::FKey::F1) {
            event->accept();
            app_.HandleCommand(cmHelp);
            return;
        }
        finalcut::FDialog::onKeyPress(event);
    }

    Application& app_;
    finalcut::FButton* ok_ = nullptr;
};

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

void ShowMessageBox(Application& app, MessageKind kind, const std::vector<std::string>& lines,
                    std::optional<ClassicRect> bounds) {
    MessageBox box(app, kind, lines, bounds);
    app.ExecModal(box);
}

void ScreenMessages::Show(MessageKind kind, const std::vector<std::string>& lines) {
    ShowMessageBox(app_, kind, lines);
}

}  // namespace sora::ui
