#pragma once
// Stream errors (the resource file, the help file) reported to the user.
#include <vector>

#include "platform/user_messages.h"
#include "ui/model/stream_status.h"

namespace sora {

// An information box: "Stream-Fehler", an empty line and the error's text, each centred.
void ReportStreamError(UserMessages& messages, ui::StreamStatus status);

// The program's stream error routine for as long as it lives. An error that arises before
// the screen is up (the resource file is opened first) waits until ScreenIsUp; after that
// every error is reported at once.
class StreamErrorReporter {
  public:
    StreamErrorReporter();
    ~StreamErrorReporter();
    StreamErrorReporter(const StreamErrorReporter&) = delete;
    StreamErrorReporter& operator=(const StreamErrorReporter&) = delete;

    void ScreenIsUp(UserMessages& messages);

  private:
    void Report(ui::StreamStatus status);

    UserMessages* messages_ = nullptr;
    std::vector<ui::StreamStatus> waiting_;
    ui::StreamErrorRoutine previous_;
};

}  // namespace sora
