#pragma once
// The one base of every modal view of the program: calculation and limit dialogs,
// message boxes, dialogs read from the resource file, the file dialog. It runs modally
// through the application (so commands stop at it), returns the command that ended it,
// and handles the keys every such view shares, written once here:
//   Enter  presses the focused button, else the default button;
//   Esc    is cmCancel;
//   F1     asks for help on the focused control;
//   a button's hot letter presses it (see CommandButton).
// A button's command travels the command chain like a menu command: the focused control,
// then this dialog. The answers cmOK, cmCancel, cmYes and cmNo end it; a derived dialog
// takes its own commands first. Everything else stops here, so no command leaves a
// modal view.
#include <final/final.h>

#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/controls/command_button.h"
#include "ui/guarded.h"
#include "ui/help_context.h"
#include "ui/model/classic_rect.h"
#include "ui/model/command_target.h"

namespace sora::ui {

class ModalDialog : public Guarded<finalcut::FDialog>,
                    public HelpContextCarrier,
                    public CommandTarget,
                    public FocusFollower {
  public:
    // title: UTF-8. The caller places the dialog (classic_geometry.h).
    ModalDialog(Application& app, const std::string& title);
    ~ModalDialog() override;
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    Application& App() { return app_; }

    // Shows the dialog and runs it until a command ends it; returns that command (cmCancel
    // for Esc).
    Command Execute();
    void EndModal(Command command);
    bool IsRunning() const { return running_; }

    // caption with its hot letter in tildes ("~R~echnen"); bounds include the shadow.
    CommandButton& AddButton(const ClassicRect& bounds, const std::string& caption, Command command,
                             bool isDefault = false);
    // One label a row, from the top row of bounds down, each as wide as bounds.
    void AddTextRows(const ClassicRect& bounds, const std::vector<std::string>& rows, bool centred);
    void PressDefaultButton();

    std::optional<bool> CommandEnabled(Command command) const override;
    void HandleCommand(Command command) override;

  protected:
    // When shown, the focus goes to the default button (message boxes) instead of the
    // first control (forms).
    void FocusDefaultButtonFirst() { focusDefaultFirst_ = true; }

    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onShow(finalcut::FShowEvent* event) override;
    void FocusMoved(const finalcut::FWidget* focus) override;

  private:
    Application& app_;
    std::vector<CommandButton*> buttons_;
    CommandButton* defaultButton_ = nullptr;
    Command endCommand_ = cmCancel;
    bool running_ = false;
    bool focusDefaultFirst_ = false;
};

}  // namespace sora::ui
