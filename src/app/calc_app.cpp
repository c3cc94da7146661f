#include "app/calc_app.h"

#include <fstream>

#include "app/app_texts.h"
#include "app/help_file.h"
#include "app/menu_table.h"
#include "app/status_lines.h"
#include "platform/program_path.h"
#include "ui/clock_view.h"
#include "ui/help_context.h"
#include "ui/menu_bar.h"
#include "ui/model/stored_objects.h"
#include "ui/stored_dialog_view.h"

namespace sora {
namespace {

CalcApp* instance = nullptr;

}  // namespace

CalcApp::CalcApp(finalcut::FApplication& framework, ui::ResourceFile& resources, CalcData& data)
    : ui::Application(framework), resources_(resources), data_(data) {
    instance = this;
    // The desktop is this widget; then the status line and the menu bar, in that order.
    ShowStdStatusLine();
    BuildMenuBar(CalcMenuBar());
    // Ctrl+Z undoes too: terminals that cannot send Alt+Backspace still have an undo key.
    AddGlobalKey("Ctrl+Z", cmUndo);
    // No tileable window exists yet.
    EnableCommand(cmTile, false);
    EnableCommand(cmCascade, false);
}

CalcApp::~CalcApp() { instance = nullptr; }

CalcApp* CalcApp::Instance() { return instance; }

void CalcApp::ShowStdStatusLine() {
    auto stored = resources_.GetAs<ui::StoredStatusLine>(texts::kStatusLineKey);
    InstallStatusLine(stored ? std::move(stored->line) : BuiltInStatusLine());
}

void CalcApp::ShowHelpStatusLine() { InstallStatusLine(HelpStatusLine()); }

void CalcApp::ShowDialogStatusLine() { InstallStatusLine(DialogStatusLine()); }

void CalcApp::AddClock() {
    if (Clock == nullptr) Clock = new ui::ClockView(menuBar());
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
    // cmHelp that arrives while help is shown passes on unchanged.
    if (HelpInUse) return;
    HelpInUse = true;
    try {
        OpenHelpWindow(ui::CurrentHelpContext());
    } catch (...) {
        HelpInUse = false;
        throw;
    }
    HelpInUse = false;
}

void CalcApp::OpenHelpWindow(std::uint16_t /*helpCtx*/) {
    const std::string helpFile = LocateHelpFile(ProgramPath());
    std::ifstream stream(helpFile);
    if (!stream) {
        Messages().Show(MessageKind::Error, {HelpFileErrorText(helpFile)});
        return;
    }
    // Joins with the help viewer: ShowHelpStatusLine, the help window for helpCtx run
    // through ExecModal, then ShowDialogStatusLine when DialogStatusActive, else
    // ShowStdStatusLine.
}

void CalcApp::Idle() {
    ui::Application::Idle();
    if (Clock != nullptr) Clock->Update();
    // The hidden clipboard window never counts.
    const bool tileable = HasVisibleTileableWindow();
    EnableCommand(cmTile, tileable);
    EnableCommand(cmCascade, tileable);
}

void CalcApp::OutOfMemory() {
    try {
        Messages().Show(MessageKind::Error, texts::kOutOfMemory);
    } catch (const std::bad_alloc&) {
        // Not even the box could be made; the view stays unopened all the same.
    }
}

}  // namespace sora
