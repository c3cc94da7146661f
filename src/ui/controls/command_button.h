#pragma once
// A dialog button that stands for a command code. Its hot letter ("~R~echnen") presses
// it from anywhere in the dialog, as Alt+letter, and as the plain letter where the
// focused control does not take letters; pressing it by hot letter leaves the focus
// where it is. The dialog's default button, pressed by Enter, is drawn in its own
// colour while no other button has the focus.
#include <final/final.h>

#include <string>

#include "ui/guarded.h"
#include "ui/model/commands.h"

namespace sora::ui {

class CommandButton final : public Guarded<finalcut::FButton> {
  public:
    // caption: the system's text with its hot letter marked by tildes.
    CommandButton(finalcut::FWidget* parent, const std::string& caption, Command command);

    Command SentCommand() const { return command_; }

    // Shows the press and sends the button's "clicked" callback.
    void Press();

    void ShowAsDefault(bool on);
    bool ShownAsDefault() const { return defaultLook_; }

    void onAccel(finalcut::FAccelEvent* event) override;
    void resetColors() override;

  private:
    void ApplyDefaultLook();

    Command command_;
    bool defaultLook_ = false;
};

}  // namespace sora::ui
