// The application's command table: which program commands it takes, and one function per
// command. The window commands (Quit, Close, Zoom, Tile, ...) are the window layer's.
#include <algorithm>

#include "app/app_texts.h"
#include "app/calc_app.h"
#include "app/calc_dialog.h"
#include "app/dialog_kinds.h"
#include "app/help_contexts.h"
#include "report/print_text_file.h"
#include "report/report_files.h"
#include "ui/command_shell.h"
#include "ui/desktop_window.h"
#include "ui/file_dialog.h"
#include "ui/gadgets/gadgets.h"
#include "ui/message_box.h"
#include "ui/model/input_history.h"
#include "ui/screen_lines.h"
#include "ui/wait_window.h"
#include "vfg30697/ui/limits_box.h"

namespace sora {
namespace {

// Every command of the program's table, each always enabled while no modal view runs.
constexpr Command kProgramCommands[] = {
    cmDosShell,        cmCloseAll,      cmPrintFile,     cmDinDistance, cmDinDistanceEg,
    cmFieldStrengthEg, cmDinMaxPower,   cmDinMaxPowerEg, cmVfgDistance, cmVfgMaxPower,
    cmNewHsmLimits,    cmNewPsLimits,   cmResetAll,      cmNewFile,     cmDataSheet,
    cmResultText,      cmInfoText,      cmOpenFile,      cmOpen,        cmOpenTextFile,
    cmShowClipboard,   cmProgramInfo,   cmVfgInfo,       cmToggleVideo, cmAbout,
    cmShowVfgLimits,   cmShowDinLimits, cmCalendar,      cmAsciiTable,  cmCalculator,
};

}  // namespace

// A linear search over the table: any listed command is enabled, and for any other command the
// base application decides.
std::optional<bool> CalcApp::CommandEnabled(Command command) const {
    const auto* end = std::end(kProgramCommands);
    if (std::find(std::begin(kProgramCommands), end, command) != end) return true;
    return ui::Application::CommandEnabled(command);
}

void CalcApp::HandleCommand(Command command) {
    // Commands outside the table go to the window layer, and for those the standard status line is
    // not reloaded.
    if (!HandleProgramCommand(command)) {
        ui::Application::HandleCommand(command);
        return;
    }
    // After every command of the program's table the normal status line is loaded anew.
    ShowStdStatusLine();
}

// Returns true for every listed command, even when the called function then does nothing, such as
// a calculation command whose kind has no row.
bool CalcApp::HandleProgramCommand(Command command) {
    switch (command) {
        case cmDosShell:
            RunDosShell();
            break;
        // Every window but the clipboard, which lives until the program ends.
        case cmCloseAll:
            CloseAllWindows(nullptr);
            break;
        case cmPrintFile:
            PrintFrontEditorFile();
            break;
        case cmDinDistance:
        case cmDinDistanceEg:
        case cmFieldStrengthEg:
        case cmDinMaxPower:
        case cmDinMaxPowerEg:
        case cmVfgDistance:
        case cmVfgMaxPower:
        case cmNewHsmLimits:
        case cmNewPsLimits:
            // All nine calculation and limit commands share one path; the row that names the
            // command as its opener picks the dialog.
            RunCalcDialog(command);
            break;
        case cmResetAll:
            ResetAll();
            break;
        case cmNewFile:
            NewEditorFile();
            break;
        case cmDataSheet:
            OpenEditorFile(kDataSheetFile, hcDataSheet);
            break;
        case cmResultText:
            OpenEditorFile(kResultFile, hcResultText);
            break;
        case cmInfoText:
            OpenEditorFile("info.txt", hcInfoText);
            break;
        case cmOpenFile:
        case cmOpen:
            // Both commands browse all files; only cmOpenTextFile narrows the list to text files.
            OpenFileDialog("*.*");
            break;
        case cmOpenTextFile:
            OpenFileDialog("*.txt");
            break;
        case cmShowClipboard:
            ShowClipboard();
            break;
        case cmProgramInfo:
            ShowProgramInfo();
            break;
        case cmVfgInfo:
            ShowVfgInfo();
            break;
        case cmToggleVideo:
            ui::ToggleScreenLines();
            break;
        case cmAbout:
            // The returned flag is dropped: a box the resource file lacks just shows nothing.
            ShowStoredDialog(texts::kAboutBoxKey);
            break;
        case cmShowVfgLimits:
            ShowVfgLimits();
            break;
        case cmShowDinLimits:
            ShowStoredDialog(texts::kDinLimitsBoxKey);
            break;
        case cmCalendar:
            // Of the three tool windows, only the calendar is given the application's clock.
            MakeView([&] { return ui::OpenCalendarWindow(Desktop(), hcCalendar, clock_); });
            break;
        case cmAsciiTable:
            MakeView([&] { return ui::OpenAsciiTableWindow(Desktop(), hcAsciiTable); });
            break;
        case cmCalculator:
            MakeView([&] { return ui::OpenCalculatorWindow(Desktop(), hcCalculator); });
            break;
        default:
            return false;
    }
    return true;
}

void CalcApp::RunDosShell() {
    const ui::ShellRun run = ui::RunCommandShell(texts::kShellHint);
    // The screen is redrawn before any error box, so the box appears over the restored desktop; a
    // zero error number means no message.
    RedrawAll();
    if (run.errorNumber != 0) Messages().Show(MessageKind::Error, ui::ShellFailureLines(run));
}

void CalcApp::ShowProgramInfo() {
    ui::ShowMessageBox(*this, MessageKind::Information, texts::kProgramTitle,
                       texts::kProgramTitleBounds);
}

void CalcApp::ShowVfgInfo() {
    ui::ShowMessageBox(*this, MessageKind::Information, texts::kVfgTitle, texts::kVfgTitleBounds);
}

// The closing command is kept for LimitsBoxResult.
void CalcApp::ShowVfgLimits() { limitsBoxResult_ = ShowLimitsBox(*this, data_.limits); }

void CalcApp::ResetAll() {
    // The notice comes first; every record is reset only after it.
    Messages().Show(MessageKind::Information, texts::kResetAll);
    ResetAllDialogs(data_);
}

void CalcApp::RunCalcDialog(Command opener) {
    const DialogKindRow* row = DialogKindOpenedBy(opener);
    // A command without a row does nothing at all, not even an afterClose step.
    if (row == nullptr) return;
    // Execute runs only when MakeView returned a dialog.
    if (auto dialog = MakeView([&] { return CreateCalcDialog(*this, row->kind); })) {
        dialog->Execute();
    }
    // Runs after the dialog has gone, whether or not it was shown or anything was calculated; of
    // the rows, only the VFG maximum-power row sets it.
    if (row->afterClose != nullptr) row->afterClose(Messages());
}

void CalcApp::PrintFrontEditorFile() {
    const ui::FileWindow* window = FrontEditWindow();
    const std::string title = window != nullptr ? window->FileTitle() : std::string();
    // The clipboard and untitled windows have no file on disk, so they are refused just like an
    // empty desktop.
    if (window == nullptr || title == "Clipboard" || title == "Untitled") {
        Messages().Show(MessageKind::Error, {"", "Keine Datei auf dem Desktop"});
        return;
    }
    // The file as it is stored on disk, not what the editor holds unsaved.
    PrintFileAsStored(title, printer_, Messages(), [this](const std::function<void()>& print) {
        // The wait window is shown for exactly as long as print runs.
        auto waiting = ui::ShowWaitWindow(*this, "Bitte warten, Drucken läuft...");
        print();
        ui::CloseWaitWindow(std::move(waiting));
    });
}

void CalcApp::OpenEditorFile(const std::string& fileName, HelpCtx helpCtx) {
    // Every opened window takes the next number, so numbers are never reused.
    ++windowCounter_;
    fileName_ = fileName;
    editors_.Open(*this, fileName_, windowCounter_, helpCtx);
}

void CalcApp::NewEditorFile() {
    ++windowCounter_;
    // A new window has no file name and leaves fileName_ unchanged.
    editors_.Open(*this, {}, windowCounter_, hcNewFileWindow);
}

void CalcApp::OpenFileDialog(const std::string& wildcard) {
    // The counter grows even when the dialog is cancelled, so a window number can be skipped.
    ++windowCounter_;
    fileName_ = wildcard;
    // The dialog starts at the wildcard and offers the entries of the file history list.
    const auto chosen = ui::RunFileDialog(*this, ui::FileDialogMode::Open, fileName_,
                                          ui::ProgramInputHistory().Entries(kFileHistory));
    // On a choice, fileName_ becomes the chosen name; this is the name that then goes into the
    // history.
    if (chosen) {
        fileName_ = *chosen;
        editors_.Open(*this, fileName_, windowCounter_, hcOpenedFileWindow);
    }
    // After a cancel, that is the wildcard.
    ui::ProgramInputHistory().Add(kFileHistory, fileName_);
}

std::optional<std::string> CalcApp::AskSaveName(const std::string& current) {
    // An empty name starts the dialog at *.*. For example, AskSaveName("") shows *.*, while
    // AskSaveName("a.txt") shows a.txt.
    return ui::RunFileDialog(*this, ui::FileDialogMode::Save, current.empty() ? "*.*" : current,
                             ui::ProgramInputHistory().Entries(kFileHistory));
}

void CalcApp::ShowClipboard() { editors_.ShowClipboard(*this); }

}  // namespace sora
