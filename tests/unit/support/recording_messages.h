#pragma once
// A UserMessages that remembers every box instead of showing it.
#include <string>
#include <vector>

#include "platform/user_messages.h"

namespace sora::test {

struct RecordedMessage {
    MessageKind kind;
    std::vector<std::string> lines;
};

class RecordingMessages final : public UserMessages {
  public:
    void Show(MessageKind kind, const std::vector<std::string>& lines) override {
        shown.push_back({kind, lines});
    }
    std::vector<RecordedMessage> shown;
};

}  // namespace sora::test
