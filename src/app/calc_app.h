#pragma once
// The program's application object: the window layer's application with the program's
// menu bar, status lines, clock and command table.
#include <cstdint>
#include <string>

#include "app/calc_data.h"
#include "app/commands.h"
#include "ui/application.h"
#include "ui/model/resource_file.h"

namespace sora {

namespace ui {
class ClockView;
}

class CalcApp : public ui::Application {
  public:
    // Sets up desktop, status line ("STATUS" from resources) and menu bar, in that order.
    // The resource file and the calculators' data must outlive the application.
    CalcApp(finalcut::FApplication& framework, ui::ResourceFile& resources, CalcData& data);
    ~CalcApp() override;

    // The one application, for the dialogs that need it; null before and after its life.
    static CalcApp* Instance();

    // --- Fields -----------------------------------------------------------------------
    // The hidden editor window whose editor is the clipboard; owned by the desktop. It
    // joins with the editor windows; until then there is none.
    finalcut::FDialog* ClipWindow = nullptr;
    ui::ClockView* Clock = nullptr;
    // The number of the most recently opened numbered editor window; only grows.
    std::uint16_t WindowCounter = 0;
    // The wildcard or file name of the last file command (at most 79 characters).
    std::string FileName;
    // True while the dialog status line is installed for an open calculation dialog.
    bool DialogStatusActive = false;
    // The command that closed the last limits box.
    Command LimitsBoxResult = cmNone;
    // True while a help window is being prepared or shown.
    bool HelpInUse = false;

    // The records, limits and quantities of the calculators.
    CalcData& Data() { return data_; }

    // --- Status lines: each replaces the one shown, built or loaded anew --------------
    // "STATUS" from the resource file (never cached), else the built-in status line.
    virtual void ShowStdStatusLine();
    virtual void ShowHelpStatusLine();
    virtual void ShowDialogStatusLine();

    // The clock in the last 9 columns of the top row.
    void AddClock();

    // Loads the stored dialog under key and runs it modally; nothing happens when the
    // resource file does not hold it. Returns whether it was shown.
    bool ShowStoredDialog(const std::string& key);

  protected:
    void DispatchCommand(Command command) override;
    void HelpRequested() override;
    void Idle() override;
    void OutOfMemory() override;

  private:
    // The window layer's own commands; false when command is none of them.
    bool HandleStandardCommand(Command command);
    // The program's command table; false when command is not in it.
    bool HandleProgramCommand(Command command);

    // Standard commands.
    void Quit();
    void RunDosShell();
    void CloseAll();
    void ForwardToEditor(Command command);

    // The program's commands.
    void ShowAboutBox();
    void ShowProgramInfo();
    void ShowVfgInfo();
    void ToggleVideo();
    void ShowDinLimits();
    void ShowVfgLimits();
    void ResetAll();
    void RunDinDialog(int dialogKind);
    void RunVfgDialog(int dialogKind);
    void RunLimitDialog(int dialogKind);
    void PrintFrontEditorFile();
    void OpenEditorFile(const std::string& fileName, std::uint16_t helpCtx);
    void NewEditorFile();
    void OpenFileDialog(const std::string& wildcard);
    void ShowClipboard();
    void OpenCalendar();
    void OpenAsciiTable();
    void OpenCalculator();

    // Help: the window for the current help context.
    void OpenHelpWindow(std::uint16_t helpCtx);

    ui::ResourceFile& resources_;
    CalcData& data_;
};

}  // namespace sora
