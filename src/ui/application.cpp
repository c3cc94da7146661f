#include "ui/application.h"

#include <algorithm>
#include <exception>

#include "platform/shutdown_signal.h"
#include "ui/classic_geometry.h"
#include "ui/classic_theme.h"
#include "ui/desktop_window.h"
#include "ui/event_loop.h"
#include "ui/global_key.h"
#include "ui/help_context.h"
#include "ui/key_codes.h"
#include "ui/key_dispatch.h"
#include "ui/menu_bar.h"
#include "ui/message_box.h"
#include "ui/model/window_arrangement.h"
#include "ui/mouse_filter.h"
#include "ui/status_line_view.h"
#include "ui/too_small_view.h"

namespace sora::ui {
namespace {

constexpr int kTickMs = 250;
// The smallest terminal the program lays itself out on; below it the "Fenster zu klein"
// notice covers everything.
constexpr std::size_t kMinColumns = 40;
constexpr std::size_t kMinRows = 12;
// Tiling and cascading give no window less than this.
constexpr int kMinWindowWidth = 16;
constexpr int kMinWindowHeight = 4;

// The window commands the application answers itself.
constexpr Command kWindowCommands[] = {cmQuit, cmMenu, cmClose, cmZoom,   cmResize,
                                       cmNext, cmPrev, cmTile,  cmCascade};

bool IsInside(const finalcut::FWidget* widget, const finalcut::FWidget* ancestor) {
    for (; widget != nullptr; widget = widget->getParentWidget()) {
        if (widget == ancestor) return true;
    }
    return false;
}

std::vector<finalcut::FDialog*> VisibleTileable(const std::vector<finalcut::FDialog*>& windows) {
    std::vector<finalcut::FDialog*> tileable;
    for (finalcut::FDialog* window : windows) {
        if (window->isShown() && dynamic_cast<TileableWindow*>(window) != nullptr) {
            tileable.push_back(window);
        }
    }
    return tileable;
}

using Arrangement = std::vector<ClassicRect> (*)(std::size_t count, ClassicRect area, int minWidth,
                                                 int minHeight);

// Puts the windows at the rectangles the arrangement gives them on the desktop (in the
// toolkit's cells, which count from 1). Nothing moves when they would be too small.
void ArrangeWindows(const std::vector<finalcut::FDialog*>& windows,
                    const finalcut::FWidget& desktop, Arrangement arrangement) {
    const ClassicRect area{1, 1, 1 + int(desktop.getClientWidth()),
                           1 + int(desktop.getClientHeight())};
    const auto rects = arrangement(windows.size(), area, kMinWindowWidth, kMinWindowHeight);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        windows[i]->setGeometry(
            finalcut::FPoint{rects[i].x1, rects[i].y1},
            finalcut::FSize{std::size_t(rects[i].Width()), std::size_t(rects[i].Height())});
    }
}

}  // namespace

Application::Application(finalcut::FApplication& framework)
    : Guarded<finalcut::FWidget>(&framework) {
    // The toolkit would ask the terminal for its font and title, which the program never
    // uses, and wait up to 300 ms for answers that tmux, screen and many terminals never send.
    finalcut::FStartOptions::getInstance().terminal_data_request = false;
    // The terminal is set up before any text is made for it: what it can show depends on
    // its encoding.
    framework.initTerminal();
    InstallClassicTheme();
    if (auto* loop = dynamic_cast<EventLoop*>(&framework)) loop->PaintDesktop();
    // After the toolkit's own handlers, which would end the program without its clean-up.
    InstallShutdownSignals();
    ExtendKeyMap();
    InstallKeyDispatch();
    InstallMouseButtonFilter();
    finalcut::FWidget::setMainWidget(this);
    adjustSize();
    statusLines_.push_back({0, {}});
    statusLine_ = new StatusLineView(
        this, [this](std::uint16_t command) { Route(static_cast<Command>(command)); },
        [this](std::uint16_t command) { return IsEnabled(static_cast<Command>(command)); });
    messages_ = std::make_unique<ScreenMessages>(*this);
    SetUnexpectedErrorHandler([this](std::exception_ptr error) { ShowUnexpectedError(error); });
    SetAfterEventHook([this] { AfterEvent(); });
    // F1 asks for help everywhere, whatever the status line offers.
    new GlobalKey(this, finalcut::FKey::F1, [this](finalcut::FAccelEvent* event) {
        event->accept();
        Route(cmHelp);
    });
    // Alt+1 to Alt+9 choose a window by its number.
    for (int number = 1; number <= 9; ++number) {
        const auto key = ToolkitKeyFromName("Alt+" + std::to_string(number));
        if (!key) continue;
        new GlobalKey(this, *key, [this, number](finalcut::FAccelEvent* event) {
            if (ModalViewRuns()) return;
            event->accept();
            SelectWindowByNumber(number);
        });
    }
    // Made after the status line, so that it stays above that too.
    tooSmall_ = new TooSmallView(this);
    addTimer(kTickMs);
}

Application::~Application() {
    SetAfterEventHook(nullptr);
    SetUnexpectedErrorHandler(nullptr);
    delOwnTimers();
    // The menus must go before the rest (see MenuBar).
    delete menuBar_;
    menuBar_ = nullptr;
}

// --- Commands ------------------------------------------------------------------------

void Application::Route(Command command) {
    RunGuarded([&] {
        if (command == cmHelp) {
            HelpRequested();
        } else {
            DispatchCommand(CurrentChain(), command);
        }
    });
}

bool Application::IsEnabled(Command command) const {
    return command == cmHelp || IsCommandEnabled(CurrentChain(), command);
}

CommandChain Application::CurrentChain() const {
    CommandChain chain;
    // A modal dialog the toolkit runs without us (none should) blocks every command.
    if (modalViews_.empty() && getModalDialogCounter() > 0) return chain;
    finalcut::FDialog* window = modalViews_.empty() ? ActiveDesktopWindow() : modalViews_.back();
    if (window != nullptr) {
        finalcut::FWidget* start = window->getWindowFocusWidget();
        if (start == nullptr || !IsInside(start, window)) start = window;
        for (finalcut::FWidget* w = start; w != nullptr; w = w->getParentWidget()) {
            if (auto* target = dynamic_cast<CommandTarget*>(w)) chain.push_back(target);
            if (w == window) break;
        }
    }
    if (modalViews_.empty()) chain.push_back(const_cast<Application*>(this));
    return chain;
}

std::optional<bool> Application::CommandEnabled(Command command) const {
    switch (command) {
        case cmTile:
        case cmCascade:
            return HasVisibleTileableWindow();
        case cmClose:
        case cmZoom:
        case cmResize:
            return ActiveDesktopWindow() != nullptr;
        case cmNext:
        case cmPrev: {
            const auto windows = DesktopWindows();
            return std::any_of(windows.begin(), windows.end(),
                               [](const finalcut::FDialog* window) { return window->isShown(); });
        }
        default:
            break;
    }
    const auto* end = std::end(kWindowCommands);
    if (std::find(std::begin(kWindowCommands), end, command) != end) return true;
    return std::nullopt;
}

void Application::HandleCommand(Command command) {
    switch (command) {
        case cmQuit:
            if (AllWindowsMayClose()) quit();
            break;
        case cmMenu:
            if (menuBar_ != nullptr) menuBar_->Activate();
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
        default:
            break;
    }
}

void Application::AfterEvent() {
    GlobalKey::CollectRetired();
    // A terminal too small from the start, or a view that came up in front meanwhile.
    if (tooSmall_ != nullptr) {
        if (!TerminalLargeEnough() && !tooSmall_->Covers()) tooSmall_->Cover(true);
        tooSmall_->KeepInFront();
    }
    const finalcut::FWidget* focus = getFocusWidget();
    if (focus != lastFocus_) {
        lastFocus_ = focus;
        statusLine_->FollowHelpContext(CurrentHelpContext());
        auto* window =
            focus != nullptr
                ? finalcut::FWindow::getWindowWidget(const_cast<finalcut::FWidget*>(focus))
                : nullptr;
        if (auto* follower = dynamic_cast<FocusFollower*>(window)) follower->FocusMoved(focus);
    }
    UpdateCommandStates();
}

void Application::UpdateCommandStates() {
    std::vector<std::uint16_t> commands;
    if (menuBar_ != nullptr) commands = menuBar_->Commands();
    const auto shown = statusLine_->Commands();
    commands.insert(commands.end(), shown.begin(), shown.end());
    const CommandChain chain = CurrentChain();
    bool statusChanged = false;
    for (const std::uint16_t code : commands) {
        const auto command = static_cast<Command>(code);
        const bool enabled = command == cmHelp || IsCommandEnabled(chain, command);
        auto [entry, added] = shownStates_.emplace(command, enabled);
        if (!added && entry->second == enabled) continue;
        entry->second = enabled;
        if (menuBar_ != nullptr) menuBar_->EnableCommand(command, enabled);
        statusChanged = true;
    }
    if (statusChanged) statusLine_->Refresh();
}

// --- Modal views ----------------------------------------------------------------------

Application::ModalScope::ModalScope(Application& app, finalcut::FDialog& view)
    : app_(app), view_(&view) {
    app_.modalViews_.push_back(&view);
}

Application::ModalScope::~ModalScope() { app_.ModalViewEnded(*view_); }

void Application::ModalViewEnded(finalcut::FDialog& view) {
    modalViews_.erase(std::remove(modalViews_.begin(), modalViews_.end(), &view),
                      modalViews_.end());
}

bool Application::ModalViewRuns() const {
    return !modalViews_.empty() || getModalDialogCounter() > 0;
}

finalcut::FDialog* Application::TopModalView() const {
    return modalViews_.empty() ? nullptr : modalViews_.back();
}

UserMessages& Application::Messages() { return *messages_; }

void Application::ShowUnexpectedError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    } catch (const std::exception& unexpected) {
        Messages().Show(MessageKind::Error, {"Unerwarteter Fehler:", unexpected.what()});
    } catch (...) {
        Messages().Show(MessageKind::Error, {"Unerwarteter Fehler"});
    }
}

// --- Status line ----------------------------------------------------------------------

void Application::SetBaseStatusLine(StatusLineDef definition) {
    statusLines_.front().definition = std::move(definition);
    if (statusLines_.size() == 1) ShowTopStatusLine();
}

Application::StatusLineScope::StatusLineScope(Application& app, StatusLineDef definition)
    : app_(app), id_(app.nextStatusId_++) {
    app_.statusLines_.push_back({id_, std::move(definition)});
    app_.ShowTopStatusLine();
}

Application::StatusLineScope::~StatusLineScope() {
    auto& lines = app_.statusLines_;
    lines.erase(std::remove_if(lines.begin() + 1, lines.end(),
                               [this](const PushedLine& line) { return line.id == id_; }),
                lines.end());
    app_.ShowTopStatusLine();
}

void Application::ShowTopStatusLine() {
    statusLine_->SetDefinition(statusLines_.back().definition);
    statusLine_->FollowHelpContext(CurrentHelpContext());
    shownStates_.clear();
    UpdateCommandStates();
}

void Application::ShowStatusNote(const std::string& note) { statusLine_->SetNote(note); }

void Application::BuildMenuBar(const MenuBarDef& definition) {
    MenuBar::Hooks hooks;
    hooks.send = [this](std::uint16_t command) { Route(static_cast<Command>(command)); };
    hooks.open = [this] { return !ModalViewRuns(); };
    hooks.help = [this] { Route(cmHelp); };
    menuBar_ = new MenuBar(this, std::move(hooks));
    menuBar_->Build(definition, this);
    shownStates_.clear();
    UpdateCommandStates();
}

void Application::AddGlobalKey(std::string_view keyName, Command command) {
    const auto code = ToolkitKeyFromName(keyName);
    if (!code) return;
    new GlobalKey(this, *code, [this, command](finalcut::FAccelEvent* event) {
        event->accept();
        Route(command);
    });
}

void Application::onTimer(finalcut::FTimerEvent*) {
    if (const int signal = PendingShutdownSignal(); signal != 0 && !shuttingDown_) {
        shuttingDown_ = true;
        ShutdownRequested(signal);
        return;
    }
    Tick();
}

void Application::ShutdownRequested(int) { quit(); }

bool Application::TerminalLargeEnough() const {
    return getDesktopWidth() >= kMinColumns && getDesktopHeight() >= kMinRows;
}

void Application::adjustSize() {
    const bool largeEnough = TerminalLargeEnough();
    // The toolkit's layout cannot take a terminal smaller than its bars: with a single row
    // it looped forever. Below the smallest size the notice covers everything anyway; the
    // layout follows when the terminal is large enough again.
    if (largeEnough) {
        finalcut::FWidget::adjustSize();
        // The layout follows the real terminal size, whatever its line mode.
        setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{getDesktopWidth(), getDesktopHeight()},
                    false);
        KeepWindowsOnDesktop();
    }
    if (tooSmall_ != nullptr && (!largeEnough || tooSmall_->Covers())) {
        tooSmall_->Cover(!largeEnough);
    }
}

void Application::KeepWindowsOnDesktop() {
    const auto* list = getWindowList();
    if (list == nullptr) return;
    std::vector<finalcut::FDialog*> windows;
    for (auto* entry : *list) {
        auto* window = dynamic_cast<finalcut::FDialog*>(entry);
        if (window != nullptr && window->getParentWidget() == this) windows.push_back(window);
    }
    // Nothing may end up out of reach: a window is moved back onto the desktop, a modal
    // view, which waits for an answer, is centred again as it was when it opened.
    for (finalcut::FDialog* window : windows) {
        if (window->isZoomed() || LiesOnDesktop(*window)) continue;
        if (window->isModal()) {
            CentreOnDesktop(*window);
        } else {
            MoveOntoDesktop(*window);
        }
    }
}

// --- The desktop's windows -------------------------------------------------------------

std::vector<finalcut::FDialog*> Application::DesktopWindows() const {
    std::vector<finalcut::FDialog*> windows;
    const auto* list = getWindowList();
    if (list == nullptr) return windows;
    // The toolkit keeps its windows back to front.
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        auto* dialog = dynamic_cast<finalcut::FDialog*>(*it);
        if (dialog != nullptr && dialog->getParentWidget() == this && !dialog->isModal()) {
            windows.push_back(dialog);
        }
    }
    return windows;
}

finalcut::FDialog* Application::ActiveDesktopWindow() const {
    // An open menu is the toolkit's active window; the window commands it offers act on
    // the front-most window beneath it.
    if (const auto* menu = getActiveWindow(); menu != nullptr && menu->isMenuWidget()) {
        for (finalcut::FDialog* window : DesktopWindows()) {
            if (window->isShown()) return window;
        }
        return nullptr;
    }
    auto* active = dynamic_cast<finalcut::FDialog*>(getActiveWindow());
    if (active == nullptr || active->getParentWidget() != this || active->isModal()) return nullptr;
    return active->isShown() ? active : nullptr;
}

bool Application::HasVisibleTileableWindow() const {
    return !VisibleTileable(DesktopWindows()).empty();
}

FileWindow* Application::FrontEditWindow() const {
    for (finalcut::FDialog* window : DesktopWindows()) {
        if (auto* file = dynamic_cast<FileWindow*>(window)) return file;
    }
    return nullptr;
}

void Application::ActivateWindow(finalcut::FDialog& window) {
    window.raiseWindow();
    window.activateDialog();
    RedrawAll();
}

void Application::InsertWindow(finalcut::FDialog& window) {
    window.show();
    ActivateWindow(window);
}

void Application::TileWindows() {
    ArrangeWindows(VisibleTileable(DesktopWindows()), *getRootWidget(), TileRects);
    RedrawAll();
}

void Application::CascadeWindows() {
    ArrangeWindows(VisibleTileable(DesktopWindows()), *getRootWidget(), CascadeRects);
    RedrawAll();
}

void Application::SelectNextWindow() {
    std::vector<finalcut::FDialog*> visible;
    for (finalcut::FDialog* window : DesktopWindows()) {
        if (window->isShown()) visible.push_back(window);
    }
    if (visible.empty()) return;
    if (visible.size() > 1) visible.front()->lowerWindow();
    ActivateWindow(*visible[visible.size() > 1 ? 1 : 0]);
}

void Application::SelectWindowByNumber(int number) {
    for (finalcut::FDialog* window : DesktopWindows()) {
        const auto* numbered = dynamic_cast<NumberedWindow*>(window);
        if (numbered != nullptr && numbered->WindowNumber() == number && window->isShown()) {
            ActivateWindow(*window);
            return;
        }
    }
}

void Application::SelectPreviousWindow() {
    std::vector<finalcut::FDialog*> visible;
    for (finalcut::FDialog* window : DesktopWindows()) {
        if (window->isShown()) visible.push_back(window);
    }
    if (!visible.empty()) ActivateWindow(*visible.back());
}

void Application::ZoomActiveWindow() {
    finalcut::FDialog* window = ActiveDesktopWindow();
    if (window == nullptr || !window->isResizeable()) return;
    window->zoomWindow();
    RedrawAll();
}

void Application::MoveOrResizeActiveWindow() {
    finalcut::FDialog* window = ActiveDesktopWindow();
    if (window == nullptr) return;
    // The window then takes the arrow keys; Enter ends, Esc cancels.
    setMoveSizeWidget(window);
    window->redraw();
}

void Application::CloseActiveWindow() {
    finalcut::FDialog* window = ActiveDesktopWindow();
    if (window == nullptr) return;
    if (auto* query = dynamic_cast<CloseQuery*>(window); query != nullptr && !query->MayClose()) {
        return;
    }
    window->close();
    // As on the classic desktop, the window behind it becomes the active one, so that
    // the window commands go on working without a click.
    for (finalcut::FDialog* next : DesktopWindows()) {
        if (next != window && next->isShown() && !next->isModal()) {
            ActivateWindow(*next);
            break;
        }
    }
}

bool Application::CloseAllWindows(const finalcut::FWidget* keep) {
    bool allClosed = true;
    for (finalcut::FDialog* window : DesktopWindows()) {
        if (window == keep) continue;
        if (auto* query = dynamic_cast<CloseQuery*>(window);
            query != nullptr && !query->MayClose()) {
            allClosed = false;
            continue;
        }
        window->close();
    }
    return allClosed;
}

bool Application::AllWindowsMayClose() {
    for (finalcut::FDialog* window : DesktopWindows()) {
        if (auto* query = dynamic_cast<CloseQuery*>(window);
            query != nullptr && !query->MayClose()) {
            return false;
        }
    }
    return true;
}

void Application::RedrawAll() { getRootWidget()->redraw(); }

}  // namespace sora::ui
