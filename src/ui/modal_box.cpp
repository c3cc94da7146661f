/*
 * A ModalBox is a titled dialog on the application's desktop. AddTextRows and AddButton place
 * labels and buttons at classic bounds. Clicking a button stores its command and ends the box;
 * ClosingCommand starts as cmCancel, so a box left with Esc reports that. When the box is shown,
 * the default button gets the focus.
 */
#include "ui/modal_box.h"

#include "ui/application.h"
#include "ui/classic_geometry.h"
#include "ui/model/hot_text.h"

namespace sora::ui {

ModalBox::ModalBox(Application& app, const std::string& title)
    : finalcut::FDialog(app.Desktop()), app_(app), closingCommand_(cmCancel) {
    setText(finalcut::FString(title));
    setTitlebarButtonVisibility(false);
}

void ModalBox::AddTextRows(const ClassicRect& bounds, const std::vector<std::string>& rows,
                           bool centred) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* label = new finalcut::FLabel(finalcut::FString(rows[i]), this);
        if (centred) label->setAlignment(finalcut::Align::Center);
        // Rows go one line each from the top of bounds downward; with y1 = 2, row 0 is at 2 and
        // row 1 at 3.
        const int y = bounds.y1 + int(i);
        PlaceClassic(*label, {bounds.x1, y, bounds.x2, y + 1});
    }
}

void ModalBox::AddButton(const ClassicRect& bounds, const std::string& caption,
                         std::uint16_t command, bool isDefault) {
    auto* button = new finalcut::FButton(finalcut::FString(ToToolkitHotText(caption)), this);
    PlaceClassicButton(*button, bounds);
    button->addCallback("clicked", [this, command] {
        closingCommand_ = command;
        done(ResultCode::Accept);
    });
    // The first button added is the default until a later one is marked as default, which then
    // takes its place.
    if (isDefault || defaultButton_ == nullptr) defaultButton_ = button;
}

void ModalBox::onShow(finalcut::FShowEvent*) {
    // Else the focus stays on the box itself.
    if (defaultButton_ != nullptr) {
        defaultButton_->setFocus();
    } else {
        focusFirstChild();
    }
}

void ModalBox::onKeyPress(finalcut::FKeyEvent* event) {
    // F1 is accepted here, so it goes to the application's help and reaches no accelerator.
    if (event->key() == finalcut::FKey::F1) {
        event->accept();
        app_.HandleCommand(cmHelp);
        return;
    }
    finalcut::FDialog::onKeyPress(event);
}

}  // namespace sora::ui
