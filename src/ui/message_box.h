#pragma once
// Message boxes: a modal dialog titled by its kind ("Information", "Warnung", "Fehler"),
// every line centred, one OK button.
#include <optional>
#include <string>
#include <vector>

#include "platform/user_messages.h"
#include "ui/model/classic_rect.h"

namespace sora::ui {

class Application;

// The title of a box of the given kind.
std::string MessageBoxTitle(MessageKind kind);

// Shows the box and returns when it is closed. Without bounds the box is sized to its
// lines and centred; bounds are classic desktop bounds.
void ShowMessageBox(Application& app, MessageKind kind, const std::vector<std::string>& lines,
                    std::optional<ClassicRect> bounds = std::nullopt);

// The application's UserMessages: every message becomes a message box on the screen.
class ScreenMessages final : public UserMessages {
  public:
    explicit ScreenMessages(Application& app) : app_(app) {}
    void Show(MessageKind kind, const std::vector<std::string>& lines) override;

  private:
    Application& app_;
};

}  // namespace sora::ui
