#include "ui/modal_dialog.h"

#include "ui/classic_geometry.h"
#include "ui/key_dispatch.h"
#include "ui/text.h"

namespace sora::ui {
namespace {

bool IsAnswer(Command command) {
    return command == cmOK || command == cmCancel || command == cmYes || command == cmNo;
}

bool Contains(const finalcut::FWidget* ancestor, const finalcut::FWidget* widget) {
    for (; widget != nullptr; widget = widget->getParentWidget()) {
        if (widget == ancestor) return true;
    }
    return false;
}

}  // namespace

ModalDialog::ModalDialog(Application& app, const std::string& title)
    : Guarded<finalcut::FDialog>(app.Desktop()), app_(app) {
    setText(ToFString(title));
    // The toolkit's title-bar menu offers only English items; Esc and the buttons close.
    unsetTitlebarButtonVisibility();
}

ModalDialog::~ModalDialog() = default;

Command ModalDialog::Execute() {
    endCommand_ = cmCancel;
    Application::ModalScope scope(app_, *this);
    running_ = true;
    setModal();
    {
        const NestedEventLoop loop;
        exec();
    }
    unsetModal();
    running_ = false;
    ReleaseKeys();
    return endCommand_;
}

void ModalDialog::EndModal(Command command) {
    endCommand_ = command;
    running_ = false;
    HoldKeys();
    done(command == cmCancel ? ResultCode::Reject : ResultCode::Accept);
    unsetModal();
    app_.ModalViewEnded(*this);
}

CommandButton& ModalDialog::AddButton(const ClassicRect& bounds, const std::string& caption,
                                      Command command, bool isDefault) {
    auto* button = new CommandButton{this, caption, command};
    PlaceClassicButton(*button, bounds);
    button->addCallback("clicked", [this, button] { app_.Route(button->SentCommand()); });
    buttons_.push_back(button);
    if (isDefault || defaultButton_ == nullptr) {
        if (defaultButton_ != nullptr) defaultButton_->ShowAsDefault(false);
        defaultButton_ = button;
        button->ShowAsDefault(isDefault);
    }
    return *button;
}

void ModalDialog::AddTextRows(const ClassicRect& bounds, const std::vector<std::string>& rows,
                              bool centred) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* label = new finalcut::FLabel(ToFString(rows[i]), this);
        if (centred) label->setAlignment(finalcut::Align::Center);
        const int y = bounds.y1 + int(i);
        PlaceClassic(*label, {bounds.x1, y, bounds.x2, y + 1});
    }
}

void ModalDialog::PressDefaultButton() {
    if (defaultButton_ != nullptr) defaultButton_->Press();
}

std::optional<bool> ModalDialog::CommandEnabled(Command command) const {
    // Left on the desktop after its modal run, a box takes no more commands.
    if (!running_) return std::nullopt;
    return IsAnswer(command);
}

void ModalDialog::HandleCommand(Command command) {
    if (IsAnswer(command)) EndModal(command);
}

void ModalDialog::onKeyPress(finalcut::FKeyEvent* event) {
    // While the dialog is moved or sized by keyboard, Enter and Esc end that mode.
    if (getMoveSizeWidget() != nullptr) {
        finalcut::FDialog::onKeyPress(event);
        return;
    }
    const auto key = event->key();
    if (key == finalcut::FKey::F1) {
        event->accept();
        app_.Route(cmHelp);
    } else if (finalcut::isEnterKey(key)) {
        event->accept();
        auto* focused = dynamic_cast<CommandButton*>(getFocusWidget());
        if (focused != nullptr && Contains(this, focused)) {
            focused->Press();
        } else {
            PressDefaultButton();
        }
    } else if (finalcut::isEscapeKey(key)) {
        event->accept();
        app_.Route(cmCancel);
    } else {
        finalcut::FDialog::onKeyPress(event);
    }
}

void ModalDialog::onShow(finalcut::FShowEvent*) {
    if (focusDefaultFirst_ && defaultButton_ != nullptr) {
        defaultButton_->setFocus();
        return;
    }
    // A dialog opened from a menu keeps the focus on itself unless a child is focused.
    // Focusing it that way sends the child no focus event, so it would neither look
    // focused nor select its text: send one.
    focusFirstChild();
    auto* focus = getFocusWidget();
    if (focus != nullptr && focus != this && Contains(this, focus)) {
        finalcut::FFocusEvent focusIn{finalcut::Event::FocusIn};
        finalcut::FApplication::sendEvent(focus, &focusIn);
        focus->redraw();
    }
    FocusMoved(focus);
}

void ModalDialog::FocusMoved(const finalcut::FWidget* focus) {
    // Another focused button is the one Enter presses, so the default look moves to it.
    if (defaultButton_ == nullptr || buttons_.size() < 2) return;
    bool otherButtonFocused = false;
    for (const auto* button : buttons_) {
        if (button != defaultButton_ && button == focus) otherButtonFocused = true;
    }
    defaultButton_->ShowAsDefault(!otherButtonFocused);
}

}  // namespace sora::ui
