#include "ui/application.h"

#include <algorithm>
#include <exception>

#include "ui/desktop_window.h"
#include "ui/global_key.h"
#include "ui/help_context.h"
#include "ui/key_codes.h"
#include "ui/menu_bar.h"
#include "ui/message_box.h"
#include "ui/model/window_arrangement.h"
#include "ui/mouse_filter.h"
#include "ui/status_line_view.h"

namespace sora::ui {
namespace {

constexpr int kIdleIntervalMs = 100;
// Tiling and cascading give no window less than this.
constexpr int kMinWindowWidth = 16;
constexpr int kMinWindowHeight = 4;

}  // namespace

Application::Application(finalcut::FApplication& framework) : finalcut::FWidget(&framework) {
    ExtendKeyMap();
    InstallMouseButtonFilter();
    finalcut::FWidget::setMainWidget(this);
    adjustSize();
    statusLine_ = new StatusLineView(
        this, [this](std::uint16_t command) { HandleCommand(static_cast<Command>(command)); },
        [this](std::uint16_t command) { return IsCommandEnabled(static_cast<Command>(command)); });
    messages_ = std::make_unique<ScreenMessages>(*this);
    // F1 asks for help everywhere, whatever the status line offers.
    new GlobalKey(this, finalcut::FKey::F1, [this](finalcut::FAccelEvent* event) {
        event->accept();
        HandleCommand(cmHelp);
    });
    addTimer(kIdleIntervalMs);
}

Application::~Application() {
    delOwnTimers();
    // The menus must go before the rest (see MenuBar).
    delete menuBar_;
    menuBar_ = nullptr;
}

void Application::HandleCommand(Command command) {
    // No exception may reach the toolkit's event loop.
    try {
        if (command == cmHelp) {
            HelpRequested();
            return;
        }
        if (!TakesCommands() || !IsCommandEnabled(command)) return;
        DispatchCommand(command);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    } catch (const std::exception& error) {
        ReportUnexpectedError(error.what());
    } catch (...) {
        ReportUnexpectedError("");
    }
}

void Application::ReportUnexpectedError(const char* what) {
    try {
        Messages().Show(MessageKind::Error, {"Unerwarteter Fehler:", what});
    } catch (...) {
        // Nothing more can be done; the program goes on.
    }
}

void Application::EnableCommand(Command command, bool enable) {
    const bool changed = enable ? disabled_.erase(command) > 0 : disabled_.insert(command).second;
    if (!changed) return;
    if (menuBar_ != nullptr) menuBar_->EnableCommand(command, enable);
    statusLine_->Refresh();
}

bool Application::IsCommandEnabled(Command command) const { return disabled_.count(command) == 0; }

bool Application::TakesCommands() const {
    // The toolkit's own count covers modal dialogs not run through ExecModal.
    return modalDepth_ == 0 && getModalDialogCounter() == 0;
}

int Application::ExecModal(finalcut::FDialog& dialog) {
    ModalScope scope(*this);
    dialog.setModal();
    return static_cast<int>(dialog.exec());
}

UserMessages& Application::Messages() { return *messages_; }

void Application::InstallStatusLine(StatusLineDef definition) {
    statusLine_->SetDefinition(std::move(definition));
    statusLine_->FollowHelpContext(CurrentHelpContext());
}

void Application::OpenMenuBar() {
    if (menuBar_ != nullptr) menuBar_->Activate();
}

void Application::BuildMenuBar(const MenuBarDef& definition) {
    MenuBar::Hooks hooks;
    hooks.send = [this](std::uint16_t command) { HandleCommand(static_cast<Command>(command)); };
    hooks.open = [this] { return TakesCommands(); };
    hooks.help = [this] { HandleCommand(cmHelp); };
    menuBar_ = new MenuBar(this, std::move(hooks));
    menuBar_->Build(definition, this);
    for (const std::uint16_t command : disabled_) menuBar_->EnableCommand(command, false);
}

void Application::AddGlobalKey(std::string_view keyName, Command command) {
    const auto code = ToolkitKeyFromName(keyName);
    if (!code) return;
    new GlobalKey(this, *code, [this, command](finalcut::FAccelEvent* event) {
        event->accept();
        HandleCommand(command);
    });
}

void Application::Idle() {
    GlobalKey::CollectRetired();
    // Else the status line would follow the help context of a menu item no longer shown.
    ReleaseFocusOfClosedMenu();
    statusLine_->FollowHelpContext(CurrentHelpContext());
}

void Application::onTimer(finalcut::FTimerEvent*) {
    try {
        Idle();
    } catch (const std::exception& error) {
        ReportUnexpectedError(error.what());
    }
}

void Application::adjustSize() {
    finalcut::FWidget::adjustSize();
    // The layout follows the real terminal size, whatever its line mode.
    setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{getDesktopWidth(), getDesktopHeight()},
                false);
}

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
    auto* active = dynamic_cast<finalcut::FDialog*>(getActiveWindow());
    if (active == nullptr || active->getParentWidget() != this || active->isModal()) return nullptr;
    return active->isShown() ? active : nullptr;
}

bool Application::HasVisibleTileableWindow() const {
    const auto windows = DesktopWindows();
    return std::any_of(windows.begin(), windows.end(), [](finalcut::FDialog* window) {
        return window->isShown() && dynamic_cast<TileableWindow*>(window) != nullptr;
    });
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

namespace {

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

void Application::CloseAllWindows(const finalcut::FWidget* keep) {
    for (finalcut::FDialog* window : DesktopWindows()) {
        if (window == keep) continue;
        if (auto* query = dynamic_cast<CloseQuery*>(window);
            query != nullptr && !query->MayClose()) {
            continue;
        }
        window->close();
    }
}

void Application::RedrawAll() { getRootWidget()->redraw(); }

}  // namespace sora::ui
