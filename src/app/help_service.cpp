/*
 * Loads the help document on each request and runs a modal help window on it. Show also keeps a
 * pointer to that window, so Close can end it from elsewhere.
 */
#include "app/help_service.h"

#include <utility>

#include "app/help_file.h"
#include "ui/help_window.h"
#include "ui/model/help_document.h"

namespace sora {

HelpService::HelpService(std::string programPath) : programPath_(std::move(programPath)) {}

std::string HelpService::HelpFileName() const { return LocateHelpFile(programPath_); }

void HelpService::Show(ui::Application& app, HelpCtx helpCtx) {
    const std::string helpFile = HelpFileName();
    // Read anew each time: the file may have been edited meanwhile.
    const auto document = ui::HelpDocument::Load(helpFile);
    if (!document) {
        app.Messages().Show(MessageKind::Error, {HelpFileErrorText(helpFile)});
        return;
    }
    ui::HelpWindow window(app, *document, helpCtx);
    window.SetNoteSink([&app](const std::string& note) { app.ShowStatusNote(note); });
    // While Execute runs, shown_ lets Close reach this window.
    shown_ = &window;
    // The destructor of Forget runs on every way out of Execute, including exceptions. It clears
    // shown_ before the window is destroyed and blanks the status note.
    struct Forget {
        ui::HelpWindow*& shown;
        ui::Application& app;
        ~Forget() {
            shown = nullptr;
            app.ShowStatusNote({});
        }
    } forget{shown_, app};
    window.Execute();
}

void HelpService::Close() {
    if (shown_ != nullptr) shown_->Close();
}

}  // namespace sora
