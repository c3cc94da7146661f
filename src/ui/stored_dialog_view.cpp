#include "ui/stored_dialog_view.h"

#include <final/final.h>

#include "ui/application.h"
#include "ui/classic_geometry.h"
#include "ui/help_context.h"
#include "ui/model/hot_text.h"

namespace sora::ui {
namespace {

class StoredDialogView final : public finalcut::FDialog, public HelpContextCarrier {
  public:
    StoredDialogView(Application& app, const StoredDialog& stored)
        : finalcut::FDialog(app.Desktop()), app_(app) {
        setText(finalcut::FString(stored.title));
        setTitlebarButtonVisibility(false);
        setHelpContext(stored.helpCtx);
        CentreClassicDialog(*this, stored.width, stored.height);
        for (const StoredView& view : stored.views) {
            if (const auto* text = std::get_if<StoredStaticText>(&view)) {
                AddText(*text);
            } else {
                AddButton(std::get<StoredButton>(view));
            }
        }
    }

    std::uint16_t closingCommand() const { return closingCommand_; }

  private:
    void AddText(const StoredStaticText& text) {
        // One label per row.
        for (std::size_t i = 0; i < text.rows.size(); ++i) {
            auto* label = new finalcut::FLabel(finalcut::FString(text.rows[i]), this);
            if (text.centred) label->setAlignment(finalcut::Align::Center);
            const int y = text.bounds.y1 + int(i);
            PlaceClassic(*label, {text.bounds.x1, y, text.bounds.x2, y + 1});
        }
    }

    void AddButton(const StoredButton& stored) {
        auto* button =
            new finalcut::FButton(finalcut::FString(ToToolkitHotText(stored.title)), this);
        PlaceClassicButton(*button, stored.bounds);
        const std::uint16_t command = stored.command;
        button->addCallback("clicked", [this, command] {
            closingCommand_ = command;
            done(ResultCode::Accept);
        });
        if (stored.isDefault || defaultButton_ == nullptr) defaultButton_ = button;
    }

    void onShow(finalcut::FShowEvent*) override {
        // Else the focus stays on the dialog itself.
        if (defaultButton_ != nullptr) {
            defaultButton_->setFocus();
        } else {
            focusFirstChild();
        }
    }

    void onKeyPress(finalcut::FKeyEvent* event) override {
        if (event->key() == finalcut::FKey::F1) {
            event->accept();
            app_.HandleCommand(cmHelp);
            return;
        }
        finalcut::FDialog::onKeyPress(event);
    }

    Application& app_;
    finalcut::FButton* defaultButton_ = nullptr;
    std::uint16_t closingCommand_ = cmCancel;
};

}  // namespace

std::uint16_t ExecStoredDialog(Application& app, const StoredDialog& stored) {
    StoredDialogView view(app, stored);
    app.ExecModal(view);
    return view.closingCommand();
}

}  // namespace sora::ui
