#include "app/calc_app.h"

#include "app/app_texts.h"
#include "app/menu_table.h"
#include "app/status_lines.h"
#include "ui/clock_view.h"
#include "ui/help_context.h"
#include "ui/menu_bar.h"
#include "ui/model/stored_objects.h"
#include "ui/stored_dialog_view.h"

namespace sora {

CalcApp::CalcApp(finalcut::FApplication& framework, ui::ResourceFile& resources, CalcData& data,
                 HelpService& help, PrinterOutput& printer, ui::EditorWindows& editors,
                 const Clock& clock)
    : ui::Application(framework),
      resources_(resources),
      data_(data),
      help_(help),
      printer_(printer),
      editors_(editors),
      clock_(clock) {
    // The desktop is this widget; then the status line and the menu bar, in that order.
    ShowStdStatusLine();
    BuildMenuBar(CalcMenuBar());
    // Ctrl+Z undoes too: terminals that cannot send Alt+Backspace still have an undo key.
    AddGlobalKey("Ctrl+Z", cmUndo);
    AddGlobalKey("Ctrl+Y", cmRedo);
}

CalcApp::~CalcApp() = default;

void CalcApp::ShowStdStatusLine() {
    auto stored = resources_.GetAs<ui::StoredStatusLine>(texts::kStatusLineKey);
    SetBaseStatusLine(stored ? std::move(stored->line) : BuiltInStatusLine());
}

CalcApp::DialogStatus::DialogStatus(CalcApp& app)
    : app_(app), wasActive_(app.dialogStatusActive_), line_(app, DialogStatusLine()) {
    app_.dialogStatusActive_ = true;
}

CalcApp::DialogStatus::~DialogStatus() { app_.dialogStatusActive_ = wasActive_; }

ui::Application::StatusLineScope CalcApp::ShowHelpStatusLine() {
    return ui::Application::StatusLineScope(*this, HelpStatusLine());
}

void CalcApp::AddClock() {
    if (clockView_ == nullptr) clockView_ = new ui::ClockView(menuBar(), clock_);
}

bool CalcApp::ShowStoredDialog(const std::string& key) {
    const auto dialog = resources_.GetAs<ui::StoredDialog>(key);
    if (!dialog) return false;
    return MakeView([&] {
        ui::ExecStoredDialog(*this, *dialog);
        return true;
    });
}

void CalcApp::HelpRequested() {
    // While help is shown, cmHelp comes from its status line item "~Esc~ Hilfe beenden":
    // it ends help, and never opens a second help window.
    if (helpInUse_) {
        help_.Close();
        return;
    }
    helpInUse_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{helpInUse_};
    const HelpCtx context = ui::CurrentHelpContext();
    const auto statusLine = ShowHelpStatusLine();
    help_.Show(*this, context);
}

void CalcApp::Tick() {
    if (clockView_ != nullptr) clockView_->Update();
}

void CalcApp::ShutdownRequested(int /*signal*/) {
    // The terminal may be gone, the machine going down: nobody can answer a question now.
    editors_.RescueModified(*this);
    quit();
}

void CalcApp::OutOfMemory() {
    try {
        Messages().Show(MessageKind::Error, texts::kOutOfMemory);
    } catch (const std::bad_alloc&) {
        // Not even the box could be made; the view stays unopened all the same.
    }
}

}  // namespace sora
