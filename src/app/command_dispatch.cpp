// The application's command handling: one switch for the window layer's own commands,
// one for the program's table, and one function per command.
#include "app/app_texts.h"
#include "app/calc_app.h"
#include "app/calc_dialog.h"
#include "app/dialog_steps.h"
#include "app/help_contexts.h"
#include "ui/command_shell.h"
#include "ui/desktop_window.h"
#include "ui/gadgets/gadgets.h"
#include "ui/message_box.h"
#include "ui/screen_lines.h"

namespace sora {

void CalcApp::DispatchCommand(Command command) {
    if (HandleStandardCommand(command)) return;
    if (!HandleProgramCommand(command)) return;
    // After every command of the program's table the normal status line comes back, also
    // when a calculation dialog had put up its own.
    ShowStdStatusLine();
    DialogStatusActive = false;
}

bool CalcApp::HandleStandardCommand(Command command) {
    switch (command) {
        case cmQuit:
            Quit();
            break;
        case cmMenu:
            OpenMenuBar();
            break;
        case cmClose:
            CloseActiveWindow();
            break;
        case cmZoom:
            ZoomActiveWindow();
            break;
        case cmResize:
            MoveOrResizeActiveWindow();
            break;
        case cmNext:
            SelectNextWindow();
            break;
        case cmPrev:
            SelectPreviousWindow();
            break;
        case cmTile:
            TileWindows();
            break;
        case cmCascade:
            CascadeWindows();
            break;
        case cmDosShell:
            RunDosShell();
            break;
        case cmCloseAll:
            CloseAll();
            break;
        case cmCut:
        case cmCopy:
        case cmPaste:
        case cmUndo:
        case cmClear:
        case cmSave:
        case cmSaveAs:
            ForwardToEditor(command);
            break;
        default:
            return false;
    }
    return true;
}

bool CalcApp::HandleProgramCommand(Command command) {
    switch (command) {
        case cmPrintFile:
            PrintFrontEditorFile();
            break;
        case cmDinDistance:
            RunDinDialog(1);
            break;
        case cmDinDistanceEg:
            RunDinDialog(2);
            break;
        case cmFieldStrengthEg:
            RunDinDialog(3);
            break;
        case cmDinMaxPower:
            RunDinDialog(4);
            break;
        case cmDinMaxPowerEg:
            RunDinDialog(5);
            break;
        case cmVfgDistance:
            RunVfgDialog(6);
            break;
        case cmVfgMaxPower:
            RunVfgDialog(9);
            break;
        case cmNewHsmLimits:
            RunLimitDialog(7);
            break;
        case cmNewPsLimits:
            RunLimitDialog(8);
            break;
        case cmResetAll:
            ResetAll();
            break;
        case cmNewFile:
            NewEditorFile();
            break;
        case cmDataSheet:
            OpenEditorFile("datblatt.txt", hcDataSheet);
            break;
        case cmResultText:
            OpenEditorFile("ergebnis.txt", hcResultText);
            break;
        case cmInfoText:
            OpenEditorFile("info.txt", hcInfoText);
            break;
        case cmOpenFile:
        case cmOpen:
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
            ToggleVideo();
            break;
        case cmAbout:
            ShowAboutBox();
            break;
        case cmShowVfgLimits:
            ShowVfgLimits();
            break;
        case cmShowDinLimits:
            ShowDinLimits();
            break;
        case cmCalendar:
            OpenCalendar();
            break;
        case cmAsciiTable:
            OpenAsciiTable();
            break;
        case cmCalculator:
            OpenCalculator();
            break;
        default:
            return false;
    }
    return true;
}

// --- The window layer's own commands ---------------------------------------------------

void CalcApp::Quit() {
    // Editor windows with unsaved changes ask first; one that refuses keeps the program.
    for (finalcut::FDialog* window : DesktopWindows()) {
        if (auto* query = dynamic_cast<ui::CloseQuery*>(window);
            query != nullptr && !query->MayClose()) {
            return;
        }
    }
    quit();
}

void CalcApp::RunDosShell() {
    ui::RunCommandShell(texts::kShellHint);
    RedrawAll();
}

void CalcApp::CloseAll() {
    // Every window but the clipboard, which lives until the program ends.
    CloseAllWindows(ClipWindow);
}

void CalcApp::ForwardToEditor(Command /*command*/) {
    // Joins with the editor windows: the focused editor takes cut, copy, paste, undo,
    // clear, save and save-as.
}

// --- The program's commands ------------------------------------------------------------

void CalcApp::ShowAboutBox() { ShowStoredDialog(texts::kAboutBoxKey); }

void CalcApp::ShowProgramInfo() {
    ui::ShowMessageBox(*this, MessageKind::Information, texts::kProgramTitle,
                       texts::kProgramTitleBounds);
}

void CalcApp::ShowVfgInfo() {
    ui::ShowMessageBox(*this, MessageKind::Information, texts::kVfgTitle, texts::kVfgTitleBounds);
}

void CalcApp::ToggleVideo() { ui::ToggleScreenLines(); }

void CalcApp::ShowDinLimits() { ShowStoredDialog(texts::kDinLimitsBoxKey); }

void CalcApp::ShowVfgLimits() {
    // Joins with the limits box: ShowLimitsBox, which stores the command that closed it in
    // LimitsBoxResult.
}

void CalcApp::ResetAll() {
    Messages().Show(MessageKind::Information, texts::kResetAll);
    ResetAllDialogs(data_);
}

void CalcApp::RunDinDialog(int dialogKind) {
    if (auto dialog = MakeView([&] { return CreateDinDialog(*this, dialogKind); })) {
        ModalScope modal(*this);
        dialog->Execute();
    }
}

void CalcApp::RunVfgDialog(int dialogKind) {
    if (auto dialog = MakeView([&] { return CreateVfgDialog(*this, dialogKind); })) {
        ModalScope modal(*this);
        dialog->Execute();
    }
    // Whether or not anything was calculated: the maximum power makes no data sheet.
    if (dialogKind == kVfgMaxPowerKind) WriteMaxPowerNotice(Messages());
}

void CalcApp::RunLimitDialog(int /*dialogKind*/) {
    // Joins with the limit dialogs: CreateLimitDialog(kind), run through ExecModal.
}

void CalcApp::PrintFrontEditorFile() {
    // Joins with the editor windows and the printer output: prints the file of the
    // front-most editor window, or "Keine Datei auf dem Desktop".
}

void CalcApp::OpenEditorFile(const std::string& fileName, std::uint16_t /*helpCtx*/) {
    ++WindowCounter;
    FileName = fileName;
    // Joins with the editor windows: an editor window numbered WindowCounter on FileName,
    // over the whole desktop, inserted through MakeView and InsertWindow.
}

void CalcApp::NewEditorFile() {
    ++WindowCounter;
    // Joins with the editor windows: an empty editor window without file name, help
    // context 85.
}

void CalcApp::OpenFileDialog(const std::string& wildcard) {
    ++WindowCounter;
    FileName = wildcard;
    // Joins with the file dialog: "Datei öffnen" on FileName, then an editor window on the
    // chosen file (help context 83); FileName goes to input history list 11.
}

void CalcApp::ShowClipboard() {
    // There is no clipboard window until the editor windows join.
    if (ClipWindow == nullptr) return;
    InsertWindow(*ClipWindow);
}

void CalcApp::OpenCalendar() {
    MakeView([&] { return ui::OpenCalendarWindow(Desktop(), hcCalendar); });
}

void CalcApp::OpenAsciiTable() {
    MakeView([&] { return ui::OpenAsciiTableWindow(Desktop(), hcAsciiTable); });
}

void CalcApp::OpenCalculator() {
    MakeView([&] { return ui::OpenCalculatorWindow(Desktop(), hcCalculator); });
}

}  // namespace sora
