/*
 * Routes stream errors to information boxes. Errors are queued until a message sink exists, and
 * the previous routine is restored on destruction.
 */
#include "app/stream_error_report.h"

namespace sora {

void ReportStreamError(UserMessages& messages, ui::StreamStatus status) {
    messages.Show(MessageKind::Information, ui::StreamErrorLines(status));
}

// The previous routine is kept so that the destructor can reinstall it.
StreamErrorReporter::StreamErrorReporter()
    : previous_(ui::SetStreamErrorRoutine([this](ui::StreamStatus status) { Report(status); })) {}

StreamErrorReporter::~StreamErrorReporter() { ui::SetStreamErrorRoutine(previous_); }

void StreamErrorReporter::Report(ui::StreamStatus status) {
    if (messages_ == nullptr) {
        waiting_.push_back(status);
        return;
    }
    ReportStreamError(*messages_, status);
}

void StreamErrorReporter::ScreenIsUp(UserMessages& messages) {
    messages_ = &messages;
    std::vector<ui::StreamStatus> waiting;
    // Swapping empties waiting_, so a second ScreenIsUp reports nothing twice.
    waiting.swap(waiting_);
    for (const ui::StreamStatus status : waiting) ReportStreamError(messages, status);
}

}  // namespace sora
