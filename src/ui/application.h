#pragma once
// The window layer's application: the one widget under the toolkit's application object.
// It owns the menu bar, the status line and the desktop's windows, and it is the one
// command path: menu items, shortcut keys, status items and buttons all end in Route,
// which hands a command along the chain of the focused view (ui/model/command_target.h)
// and ends at the application itself, the last target of every chain outside a modal
// view. Menus and the status line grey out what the chain cannot do now; they follow the
// focus as it moves, after every event.
#include <final/final.h>

#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "platform/user_messages.h"
#include "ui/guarded.h"
#include "ui/model/command_target.h"
#include "ui/model/commands.h"
#include "ui/model/menu_def.h"
#include "ui/model/status_line_def.h"

namespace sora::ui {

class FileWindow;
class MenuBar;
class StatusLineView;
class TooSmallView;

class Application : public Guarded<finalcut::FWidget>, public CommandTarget {
  public:
    explicit Application(finalcut::FApplication& framework);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // --- Commands ---------------------------------------------------------------------
    // cmHelp asks for help (HelpRequested), also while a modal view runs; every other
    // command goes to its owner on the current chain when it is enabled.
    void Route(Command command);
    // Whether the command can act now, as menus and status line show it.
    bool IsEnabled(Command command) const;
    // The focused view's chain: its control and windows, then the application; while a
    // modal view runs, that view is the last.
    CommandChain CurrentChain() const;

    // --- Modal views ------------------------------------------------------------------
    // A modal view is counted for as long as its scope lives; our modal loops run in one.
    class ModalScope {
      public:
        ModalScope(Application& app, finalcut::FDialog& view);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        Application& app_;
        finalcut::FDialog* view_;
    };
    // A modal view that has ended stops taking commands at once, before its loop returns:
    // a key typed right after the one that closed it reaches the view below.
    void ModalViewEnded(finalcut::FDialog& view);
    bool ModalViewRuns() const;
    finalcut::FDialog* TopModalView() const;

    // Message boxes on the screen (every line centred, one OK button).
    UserMessages& Messages();

    // --- Status line ------------------------------------------------------------------
    // The line below every pushed one (the normal status line).
    void SetBaseStatusLine(StatusLineDef definition);
    const StatusLineDef& BaseStatusLine() const { return statusLines_.front().definition; }
    // A status line shown for as long as the scope lives; then the one below comes back.
    class StatusLineScope {
      public:
        StatusLineScope(Application& app, StatusLineDef definition);
        ~StatusLineScope();
        StatusLineScope(const StatusLineScope&) = delete;
        StatusLineScope& operator=(const StatusLineScope&) = delete;

      private:
        Application& app_;
        int id_;
    };

    // A note in the status line after its items (a German sentence); "" takes it away.
    void ShowStatusNote(const std::string& note);

    // --- The desktop's windows --------------------------------------------------------
    // Windows are children of the application; these are its non-modal dialogs.
    finalcut::FWidget* Desktop() { return this; }
    // Front to back, hidden ones included.
    std::vector<finalcut::FDialog*> DesktopWindows() const;
    finalcut::FDialog* ActiveDesktopWindow() const;
    bool HasVisibleTileableWindow() const;
    // The front-most window that shows a file (an editor or the clipboard), hidden or not;
    // null when there is none.
    FileWindow* FrontEditWindow() const;
    // Shows a new window in front and gives it the focus.
    void InsertWindow(finalcut::FDialog& window);
    // Brings the window with this number (Alt+1 to Alt+9) to the front.
    void SelectWindowByNumber(int number);
    // Closes every desktop window except keep (which may be null); windows that refuse
    // (CloseQuery) stay. False when one refused.
    bool CloseAllWindows(const finalcut::FWidget* keep);
    // Asks every window that may refuse (CloseQuery) whether it may close now.
    bool AllWindowsMayClose();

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

    // --- The application as the last target: the window commands ------------------------
    std::optional<bool> CommandEnabled(Command command) const override;
    void HandleCommand(Command command) override;

  protected:
    // cmHelp, also while a modal view runs.
    virtual void HelpRequested() {}
    // Shown when a window or dialog could not be made for lack of memory.
    virtual void OutOfMemory() = 0;
    // Runs about four times a second (the clock).
    virtual void Tick() {}
    // A signal asks the program to end (SIGTERM, SIGINT, SIGHUP); this one ends the loop.
    virtual void ShutdownRequested(int signal);

    void BuildMenuBar(const MenuBarDef& definition);
    // A further key for a command, e.g. a second undo key.
    void AddGlobalKey(std::string_view keyName, Command command);
    MenuBar* menuBar() { return menuBar_; }

  private:
    struct PushedLine {
        int id;
        StatusLineDef definition;
    };

    void onTimer(finalcut::FTimerEvent* event) override;
    void adjustSize() override;
    bool TerminalLargeEnough() const;
    void KeepWindowsOnDesktop();
    void AfterEvent();
    void UpdateCommandStates();
    void ShowTopStatusLine();
    void ActivateWindow(finalcut::FDialog& window);
    void ShowUnexpectedError(std::exception_ptr error);

    void TileWindows();
    void CascadeWindows();
    void SelectNextWindow();
    void SelectPreviousWindow();
    void ZoomActiveWindow();
    void MoveOrResizeActiveWindow();
    void CloseActiveWindow();

    MenuBar* menuBar_ = nullptr;
    StatusLineView* statusLine_ = nullptr;
    TooSmallView* tooSmall_ = nullptr;
    std::unique_ptr<UserMessages> messages_;
    std::vector<finalcut::FDialog*> modalViews_;
    std::vector<PushedLine> statusLines_;  // the base first
    int nextStatusId_ = 1;
    std::map<Command, bool> shownStates_;  // as menus and status line show them now
    const finalcut::FWidget* lastFocus_ = nullptr;
    bool shuttingDown_ = false;
};

// A window that follows the focus inside it (a form's default button, say); told after
// every event in which the focus moved.
class FocusFollower {
  public:
    virtual ~FocusFollower() = default;
    virtual void FocusMoved(const finalcut::FWidget* focus) = 0;
};

}  // namespace sora::ui
