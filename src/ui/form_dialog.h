#pragma once
// The base of every modal form of the program: a dialog built from a layout table of
// static texts, input lines, radio clusters and buttons, bound to a data record.
//
// Geometry: a layout gives the dialog's outer size w x h with the title in the top
// frame line and places controls by bounds from the outer top-left corner. The toolkit
// draws its title in a bar above the frame, so the dialog is made w x (h+1); then a
// control's client coordinates are exactly its layout bounds. The dialog is centred on
// the desktop.
//
// Keys: Tab and Shift+Tab walk the controls in insertion order. Enter presses the
// default button (Enter on a focused button presses that one), Esc acts as cmCancel,
// F1 as cmHelp, and each button's hot letter as its command. Every command of the form
// goes to HandleCommand.
#include <final/final.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/model/classic_rect.h"
#include "ui/controls/command_button.h"
#include "ui/controls/data_binding.h"
#include "ui/controls/number_input.h"
#include "ui/controls/radio_cluster.h"
#include "ui/controls/static_text.h"
#include "ui/help_context.h"

namespace sora::ui {

// Title and outer size of a form as its layout gives them.
struct DialogFrame {
    std::string title;  // UTF-8
    int width = 0;
    int height = 0;
};

class FormDialog : public finalcut::FDialog, public HelpContextCarrier {
  public:
    FormDialog(finalcut::FWidget* parent, const DialogFrame& frame);
    ~FormDialog() override;

    FormDialog(const FormDialog&) = delete;
    FormDialog& operator=(const FormDialog&) = delete;

    // Controls, inserted in the order of the calls (which is the tab order). The dialog
    // owns them. A data-carrying control is bound to its record field at insertion, so
    // the binding order is the insertion order.
    StaticText& AddStaticText(const ClassicRect& bounds, const std::string& text);
    FrameText& AddFrameText(const ClassicRect& bounds, const std::string& text);
    NumberInput& AddInput(const ClassicRect& bounds, std::uint16_t helpContext, std::string& field);
    RadioCluster& AddRadioCluster(const ClassicRect& bounds, const std::vector<std::string>& items,
                                  std::uint16_t helpContext, std::uint16_t& field);
    // caption with its hot letter in tildes ("~R~echnen"); bounds include the shadow.
    CommandButton& AddButton(const ClassicRect& bounds, const std::string& caption,
                             std::uint16_t command, bool isDefault = false);

    // Record -> controls and controls -> record, over every bound control.
    void SetData() { binding_.SetData(); }
    void GetData() { binding_.GetData(); }
    DataBinding& Binding() { return binding_; }

    // Shows the form and runs it modally until EndModal; returns the command that ended
    // it (cmCancel for Esc and "~E~nde").
    std::uint16_t Execute();
    void EndModal(std::uint16_t command);

    // Every command of the form arrives here: buttons, Enter (the default button's
    // command), Esc (cmCancel), F1 (cmHelp). This version ends the form on cmCancel and
    // ignores everything else; an override handles its own commands and passes the
    // rest on to it.
    virtual void HandleCommand(std::uint16_t command);

    void PressDefaultButton();

    // Called with the help context of the focused control (else the form's own)
    // whenever it changes while the form is shown, and once when it is shown.
    void SetHelpContextListener(std::function<void(std::uint16_t)> listener);
    // The next check reports the current help context again even if it did not change
    // (after a help window or a message box has replaced the status line, say).
    void RefreshHelpContext() { reportedContext_ = kNoneReported; }

    void onKeyPress(finalcut::FKeyEvent* event) override;

  protected:
    void onShow(finalcut::FShowEvent* event) override;
    void onTimer(finalcut::FTimerEvent* event) override;

  private:
    static constexpr std::uint32_t kNoneReported = 0x10000;

    bool Contains(const finalcut::FWidget* widget) const;
    void CheckFocus();

    DataBinding binding_;
    std::vector<CommandButton*> buttons_;
    CommandButton* defaultButton_ = nullptr;
    std::function<void(std::uint16_t)> helpContextListener_;
    std::uint32_t reportedContext_ = kNoneReported;
    std::uint16_t endCommand_ = 0;
    int focusTimer_ = 0;
};

}  // namespace sora::ui
