/*
 * Makes the single clipboard window, opens editor windows on files and rescues modified texts.
 * Each window is built inside app.MakeView; a null result there ends Open with null. The clipboard
 * view given to every window opened later comes from clipWindow_, so CreateClipboard has to run
 * first. RescueModified and RescueCopiesHere act on the files, not on the windows' state.
 */
#include "ui/editor_windows.h"

#include <algorithm>
#include <filesystem>

#include "ui/application.h"

namespace sora::ui {

void EditorWindows::CreateClipboard(Application& app, HelpCtx helpCtx) {
    // Only one clipboard window is ever made; later calls do nothing.
    if (clipWindow_ != nullptr) return;
    clipWindow_ = app.MakeView([&]() -> EditorWindow* {
        EditorWindow::Setup setup;
        setup.helpCtx = helpCtx;
        setup.isClipboard = true;
        auto* window = new EditorWindow(app, std::move(setup));
        // Hidden at once; ShowClipboard inserts it into the desktop on request.
        window->hide();
        return window;
    });
}

void EditorWindows::ShowClipboard(Application& app) {
    if (clipWindow_ != nullptr) app.InsertWindow(*clipWindow_);
}

EditorWindow* EditorWindows::Open(Application& app, const std::string& fileName, int number,
                                  HelpCtx helpCtx) {
    EditorWindow* window = app.MakeView([&]() -> EditorWindow* {
        EditorWindow::Setup setup;
        setup.fileName = fileName;
        setup.number = number;
        setup.helpCtx = helpCtx;
        // Windows opened before CreateClipboard get no clipboard view.
        setup.clipboard = clipWindow_ != nullptr ? &clipWindow_->View() : nullptr;
        setup.askSaveName = askSaveName_;
        return new EditorWindow(app, std::move(setup));
    });
    if (window == nullptr) return nullptr;
    if (!window->LoadError().empty()) {
        // The reason is copied before delete, because it lives in the window being destroyed.
        const std::vector<std::string> reason = window->LoadError();
        delete window;
        app.Messages().Show(MessageKind::Error, reason);
        return nullptr;
    }
    app.InsertWindow(*window);
    return window;
}

// Untitled windows are numbered in desktop order, so the first modified untitled text gets 1, the
// next 2; named texts pass 0. A write result of 0 counts as written; a failed write is skipped and
// left out of the list.
std::vector<std::string> EditorWindows::RescueModified(const Application& app) {
    std::vector<std::string> written;
    int untitled = 0;
    for (finalcut::FDialog* dialog : app.DesktopWindows()) {
        auto* window = dynamic_cast<EditorWindow*>(dialog);
        if (window == nullptr || window->IsClipboard() || !window->View().IsModified()) continue;
        const std::string path =
            RescuePath(window->FileName(), window->FileName().empty() ? ++untitled : 0);
        if (WriteRescueCopy(window->View().Model().Buffer(), window->Format(), path.c_str()) == 0) {
            written.push_back(path);
        }
    }
    return written;
}

std::vector<std::string> RescueCopiesHere() {
    std::vector<std::string> names;
    std::error_code error;
    // With an error_code, an unreadable directory yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
        const std::string name = entry.path().filename().string();
        // A name is taken when it ends in ".save" and is longer than ".save" itself, or when it
        // starts with "sora.save."; only regular files count, and the result is sorted.
        const bool rescue = (name.size() > 5 && name.compare(name.size() - 5, 5, ".save") == 0) ||
                            name.rfind("sora.save.", 0) == 0;
        if (rescue && entry.is_regular_file(error)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace sora::ui
