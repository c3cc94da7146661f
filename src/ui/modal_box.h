#pragma once
// The base of the window layer's own modal boxes (message boxes, dialogs read from the
// resource file): titled, without the toolkit's title-bar menu, with rows of text and
// buttons at classic bounds. A button ends the box; F1 asks the application for help.
#include <final/final.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/model/classic_rect.h"

namespace sora::ui {

class Application;

class ModalBox : public finalcut::FDialog {
  public:
    ModalBox(Application& app, const std::string& title);

    // The command of the button that ended the box; cmCancel when none did (Esc).
    std::uint16_t ClosingCommand() const { return closingCommand_; }

  protected:
    // One label a row, from the top row of bounds down, each as wide as bounds.
    void AddTextRows(const ClassicRect& bounds, const std::vector<std::string>& rows, bool centred);
    // caption with its hot letter in tildes ("O~K~"); bounds include the shadow. When the
    // box is shown the default button has the focus: the one marked so, else the first.
    void AddButton(const ClassicRect& bounds, const std::string& caption, std::uint16_t command,
                   bool isDefault = false);

  private:
    void onShow(finalcut::FShowEvent* event) override;
    void onKeyPress(finalcut::FKeyEvent* event) override;

    Application& app_;
    finalcut::FButton* defaultButton_ = nullptr;
    std::uint16_t closingCommand_;
};

}  // namespace sora::ui
