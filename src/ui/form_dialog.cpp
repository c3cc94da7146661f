#include "ui/form_dialog.h"

#include <utility>

#include "app/commands.h"
#include "ui/classic_geometry.h"
#include "ui/controls/utf8_text.h"

namespace sora::ui {

namespace {

constexpr int kFocusPollMs = 100;

}  // namespace

FormDialog::FormDialog(finalcut::FWidget* parent, const DialogFrame& frame)
    : finalcut::FDialog{parent} {
    setText(finalcut::FString{Utf8ToWide(frame.title)});
    // The toolkit's title-bar menu offers only English items; "~E~nde" and Esc close.
    unsetTitlebarButtonVisibility();
    CentreClassicDialog(*this, frame.width, frame.height);
}

FormDialog::~FormDialog() { delOwnTimers(); }

StaticText& FormDialog::AddStaticText(const ClassicRect& bounds, const std::string& text) {
    auto* control = new StaticText{this, text};
    PlaceClassic(*control, bounds);
    return *control;
}

FrameText& FormDialog::AddFrameText(const ClassicRect& bounds, const std::string& text) {
    auto* control = new FrameText{this, text};
    PlaceClassic(*control, bounds);
    return *control;
}

NumberInput& FormDialog::AddInput(const ClassicRect& bounds, std::uint16_t helpContext,
                                  std::string& field) {
    auto* control = new NumberInput{this};
    PlaceClassic(*control, bounds);
    control->setHelpContext(helpContext);
    binding_.Bind(*control, field);
    return *control;
}

RadioCluster& FormDialog::AddRadioCluster(const ClassicRect& bounds,
                                          const std::vector<std::string>& items,
                                          std::uint16_t helpContext, std::uint16_t& field) {
    auto* control = new RadioCluster{this, items};
    PlaceClassic(*control, bounds);
    control->setHelpContext(helpContext);
    binding_.Bind(*control, field);
    return *control;
}

CommandButton& FormDialog::AddButton(const ClassicRect& bounds, const std::string& caption,
                                     std::uint16_t command, bool isDefault) {
    auto* button = new CommandButton{this, caption, command};
    PlaceClassicButton(*button, bounds);
    button->addCallback("clicked", [this, button] { HandleCommand(button->Command()); });
    buttons_.push_back(button);
    if (isDefault) {
        if (defaultButton_ != nullptr) defaultButton_->ShowAsDefault(false);
        defaultButton_ = button;
        button->ShowAsDefault(true);
    }
    return *button;
}

std::uint16_t FormDialog::Execute() {
    endCommand_ = cmCancel;
    setModal();
    exec();
    unsetModal();
    return endCommand_;
}

void FormDialog::EndModal(std::uint16_t command) {
    endCommand_ = command;
    done(command == cmCancel ? ResultCode::Reject : ResultCode::Accept);
}

void FormDialog::HandleCommand(std::uint16_t command) {
    if (command == cmCancel) EndModal(cmCancel);
}

void FormDialog::PressDefaultButton() {
    if (defaultButton_ != nullptr) defaultButton_->Press();
}

void FormDialog::SetHelpContextListener(std::function<void(std::uint16_t)> listener) {
    helpContextListener_ = std::move(listener);
    RefreshHelpContext();
}

void FormDialog::onKeyPress(finalcut::FKeyEvent* event) {
    // While the form is moved or sized by keyboard, Enter and Esc end that mode.
    if (getMoveSizeWidget() != nullptr) {
        finalcut::FDialog::onKeyPress(event);
        return;
    }
    const auto key = event->key();
    if (key == finalcut::FKey::F1) {
        event->accept();
        HandleCommand(cmHelp);
    } else if (finalcut::isEnterKey(key)) {
        event->accept();
        PressDefaultButton();
    } else if (finalcut::isEscapeKey(key)) {
        event->accept();
        HandleCommand(cmCancel);
    } else {
        finalcut::FDialog::onKeyPress(event);
    }
}

void FormDialog::onShow(finalcut::FShowEvent*) {
    // A form opened from a menu keeps the focus on itself unless a child is focused.
    // Focusing it that way sends the child no focus event, so it would neither look
    // focused nor select its text: send one.
    focusFirstChild();
    auto* focus = getFocusWidget();
    if (focus != nullptr && focus != this && Contains(focus)) {
        finalcut::FFocusEvent focusIn{finalcut::Event::FocusIn};
        finalcut::FApplication::sendEvent(focus, &focusIn);
        focus->redraw();
    }
    if (focusTimer_ == 0) focusTimer_ = addTimer(kFocusPollMs);
    CheckFocus();
}

void FormDialog::onTimer(finalcut::FTimerEvent* event) {
    if (event->getTimerId() == focusTimer_) CheckFocus();
}

bool FormDialog::Contains(const finalcut::FWidget* widget) const {
    for (; widget != nullptr; widget = widget->getParentWidget()) {
        if (widget == this) return true;
    }
    return false;
}

void FormDialog::CheckFocus() {
    // Tab sends focus events, a mouse click sets the focus without them: polling sees
    // both. While a nested message box or help window holds the focus, the form keeps
    // quiet; whoever opened that window looks after the status line meanwhile.
    const finalcut::FWidget* focus = getFocusWidget();
    if (!Contains(focus)) return;

    if (defaultButton_ != nullptr) {
        // Another focused button is the one Enter presses, so the default look moves.
        bool otherButtonFocused = false;
        for (const auto* button : buttons_) {
            if (button != defaultButton_ && button == focus) otherButtonFocused = true;
        }
        defaultButton_->ShowAsDefault(!otherButtonFocused);
    }

    const std::uint16_t context = HelpContextOf(focus);
    if (context == reportedContext_) return;
    reportedContext_ = context;
    if (helpContextListener_) helpContextListener_(context);
}

}  // namespace sora::ui
