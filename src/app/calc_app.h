#pragma once
// The program's application object: the window layer's application with the program's
// menu bar, status lines, clock and command table.
#include <cstdint>
#include <optional>
#include <string>

#include "app/calc_data.h"
#include "app/commands.h"
#include "app/help_service.h"
#include "platform/clock.h"
#include "report/printer_output.h"
#include "ui/application.h"
#include "ui/editor_windows.h"
#include "ui/model/resource_file.h"

namespace sora {

namespace ui {
class ClockView;
}

class CalcApp : public ui::Application {
  public:
    // Sets up desktop, status line ("STATUS" from resources) and menu bar, in that order.
    // Everything passed in must outlive the application.
    CalcApp(finalcut::FApplication& framework, ui::ResourceFile& resources, CalcData& data,
            HelpService& help, PrinterOutput& printer, ui::EditorWindows& editors,
            const Clock& clock);
    ~CalcApp() override;

    // --- The application's state --------------------------------------------------------
    // The hidden editor window whose editor is the clipboard; owned by the desktop.
    ui::EditorWindow* ClipWindow() const { return editors_.ClipWindow(); }
    // The number of the most recently opened numbered editor window; only grows.
    std::uint16_t WindowCounter() const { return windowCounter_; }
    // The wildcard or file name of the last file command (at most 79 characters).
    const std::string& FileName() const { return fileName_; }
    // True while the dialog status line is installed for an open calculation dialog.
    bool DialogStatusActive() const { return dialogStatusActive_; }
    // The command that closed the last limits box.
    Command LimitsBoxResult() const { return limitsBoxResult_; }
    // True while a help window is being prepared or shown.
    bool HelpInUse() const { return helpInUse_; }

    // The records, limits and quantities of the calculators.
    CalcData& Data() { return data_; }
    const Clock& Time() const { return clock_; }
    // The one printing channel, chosen at start-up.
    PrinterOutput& Printer() { return printer_; }

    // --- Status lines -------------------------------------------------------------------
    // "STATUS" from the resource file (never cached), else the built-in status line, as the
    // line below every other.
    void ShowStdStatusLine();
    // The dialog status line, with DialogStatusActive, for as long as it lives.
    class DialogStatus {
      public:
        explicit DialogStatus(CalcApp& app);
        ~DialogStatus();
        DialogStatus(const DialogStatus&) = delete;
        DialogStatus& operator=(const DialogStatus&) = delete;

      private:
        CalcApp& app_;
        bool wasActive_;
        ui::Application::StatusLineScope line_;
    };
    DialogStatus ShowDialogStatusLine() { return DialogStatus(*this); }
    ui::Application::StatusLineScope ShowHelpStatusLine();

    // The input history list of the file dialog.
    static constexpr int kFileHistory = 11;
    // The file dialog in save mode, starting from current (a full name, or empty); nothing
    // when the user cancelled.
    std::optional<std::string> AskSaveName(const std::string& current);

    // The clock in the last 9 columns of the top row.
    void AddClock();

    // Loads the stored dialog under key and runs it modally; nothing happens when the
    // resource file does not hold it. Returns whether it was shown.
    bool ShowStoredDialog(const std::string& key);

    std::optional<bool> CommandEnabled(Command command) const override;
    void HandleCommand(Command command) override;

  protected:
    void HelpRequested() override;
    void Tick() override;
    void OutOfMemory() override;
    // Modified texts are rescued, then the program ends without questions.
    void ShutdownRequested(int signal) override;

  private:
    // The program's command table; false when the command is not in it.
    bool HandleProgramCommand(Command command);

    void RunDosShell();
    void ShowProgramInfo();
    void ShowVfgInfo();
    void ShowVfgLimits();
    void ResetAll();
    void RunCalcDialog(Command opener);
    void PrintFrontEditorFile();
    void OpenEditorFile(const std::string& fileName, HelpCtx helpCtx);
    void NewEditorFile();
    void OpenFileDialog(const std::string& wildcard);
    void ShowClipboard();

    ui::ResourceFile& resources_;
    CalcData& data_;
    HelpService& help_;
    PrinterOutput& printer_;
    ui::EditorWindows& editors_;
    const Clock& clock_;
    ui::ClockView* clockView_ = nullptr;

    std::uint16_t windowCounter_ = 0;
    std::string fileName_;
    bool dialogStatusActive_ = false;
    Command limitsBoxResult_ = cmNone;
    bool helpInUse_ = false;
};

}  // namespace sora
