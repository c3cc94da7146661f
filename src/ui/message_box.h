#pragma once
// Message boxes: a modal dialog titled by its kind ("Information", "Warnung", "Fehler"),
// every line centred, and a row of answer buttons (one "O~K~" unless a choice is asked).
// While a box is shown, the status line is the normal one of the desktop, whatever the
// view below shows.
#include <optional>
#include <string>
#include <vector>

#include "platform/user_messages.h"
#include "ui/model/classic_rect.h"
#include "ui/model/commands.h"

namespace sora::ui {

class Application;

// The title of a box of the given kind.
std::string MessageBoxTitle(MessageKind kind);

// The caption of an answer's button: cmYes "~J~a", cmNo "~N~ein", cmCancel "Abbrechen",
// cmOK "O~K~".
std::string AnswerCaption(Command answer);

// Shows the box and returns when it is closed. Without bounds the box is sized to its
// lines and centred; bounds are classic desktop bounds.
void ShowMessageBox(Application& app, MessageKind kind, const std::vector<std::string>& lines,
                    std::optional<ClassicRect> bounds = std::nullopt);

// Asks with a button per answer, in the order given, the first being the default; returns
// the answer chosen, cmCancel for Esc.
Command AskMessageBox(Application& app, MessageKind kind, const std::vector<std::string>& lines,
                      const std::vector<Command>& answers);

// The application's UserMessages: every message becomes a message box on the screen.
class ScreenMessages final : public UserMessages {
  public:
    explicit ScreenMessages(Application& app) : app_(app) {}
    void Show(MessageKind kind, const std::vector<std::string>& lines) override;

  private:
    Application& app_;
};

}  // namespace sora::ui
