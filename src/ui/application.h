#pragma once
// The window layer's application: the one widget under the toolkit's application object.
// It owns the menu bar, the status line and the desktop's windows, and it is the one
// command path: menu items, shortcut keys, status items and buttons all end in
// HandleCommand, which knows whether a modal view runs and which commands are enabled.
// The program's application derives from it and dispatches the commands.
#include <final/final.h>

#include <cstdint>
#include <memory>
#include <new>
#include <set>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "platform/user_messages.h"
#include "ui/model/menu_def.h"
#include "ui/model/status_line_def.h"

namespace sora::ui {

class MenuBar;
class StatusLineView;

class Application : public finalcut::FWidget {
  public:
    explicit Application(finalcut::FApplication& framework);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // --- Commands ---------------------------------------------------------------------
    // The one command path. cmHelp is always taken (F1 works everywhere); every other
    // command is ignored while a modal view runs or while it is disabled.
    void HandleCommand(Command command);
    void EnableCommand(Command command, bool enable);
    bool IsCommandEnabled(Command command) const;
    // True while no modal view runs, i.e. while menus, shortcut keys and status items act.
    bool TakesCommands() const;

    // --- Modal views ------------------------------------------------------------------
    // Counts a modal view for as long as it lives; every nested loop of ours runs in one.
    class ModalScope {
      public:
        explicit ModalScope(Application& app) : app_(app) { ++app_.modalDepth_; }
        ~ModalScope() { --app_.modalDepth_; }
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        Application& app_;
    };
    int ModalDepth() const { return modalDepth_; }
    // Runs the dialog modally; returns the toolkit's result code (FDialog::ResultCode).
    int ExecModal(finalcut::FDialog& dialog);

    // Message boxes on the screen (every line centred, one OK button).
    UserMessages& Messages();

    // --- Status line and menu bar -----------------------------------------------------
    // Replaces what the status line shows; it follows the current help context.
    void InstallStatusLine(StatusLineDef definition);
    // Selects the menu bar's first entry, as F10 does.
    void OpenMenuBar();

    // --- The desktop's windows --------------------------------------------------------
    // Windows are children of the application; these are its non-modal dialogs.
    finalcut::FWidget* Desktop() { return this; }
    // Front to back, hidden ones included.
    std::vector<finalcut::FDialog*> DesktopWindows() const;
    finalcut::FDialog* ActiveDesktopWindow() const;
    bool HasVisibleTileableWindow() const;
    // Shows a new window in front and gives it the focus.
    void InsertWindow(finalcut::FDialog& window);
    void TileWindows();
    void CascadeWindows();
    void SelectNextWindow();
    void SelectPreviousWindow();
    void ZoomActiveWindow();
    void MoveOrResizeActiveWindow();
    void CloseActiveWindow();
    // Closes every desktop window except keep (which may be null); windows that refuse
    // (CloseQuery) stay.
    void CloseAllWindows(const finalcut::FWidget* keep);

    // Runs make (which creates a view) and returns its result; when memory runs out, shows
    // the out-of-memory report instead and returns an empty result.
    template <class Make>
    auto MakeView(Make&& make) -> decltype(make()) {
        try {
            return make();
        } catch (const std::bad_alloc&) {
            OutOfMemory();
            return {};
        }
    }

    // Repaints the whole screen.
    void RedrawAll();

  protected:
    // The program's command table; runs only for commands HandleCommand lets through.
    virtual void DispatchCommand(Command command) = 0;
    // cmHelp, also while a modal view runs.
    virtual void HelpRequested() {}
    // Runs ten times a second between events.
    virtual void Idle();
    // Shown when a window or dialog could not be made for lack of memory.
    virtual void OutOfMemory() = 0;

    void BuildMenuBar(const MenuBarDef& definition);
    // A further key for a command, e.g. a second undo key.
    void AddGlobalKey(std::string_view keyName, Command command);
    MenuBar* menuBar() { return menuBar_; }

  private:
    void onTimer(finalcut::FTimerEvent* event) override;
    void adjustSize() override;
    void ActivateWindow(finalcut::FDialog& window);
    void ReportUnexpectedError(const char* what);

    MenuBar* menuBar_ = nullptr;
    StatusLineView* statusLine_ = nullptr;
    std::unique_ptr<UserMessages> messages_;
    std::set<std::uint16_t> disabled_;
    int modalDepth_ = 0;
};

}  // namespace sora::ui
