#pragma once
// How the core talks to the user: a modal message box with one OK button and
// every line centred. The application shows it on screen; tests record it.
#include <string>
#include <vector>

namespace sora {

enum class MessageKind { Information, Warning, Error };

class UserMessages {
  public:
    virtual ~UserMessages() = default;
    // Blocks until the user has closed the box. Lines are shown exactly as given.
    virtual void Show(MessageKind kind, const std::vector<std::string>& lines) = 0;
};

}  // namespace sora
