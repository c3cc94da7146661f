#pragma once
// The editor windows of the desktop and the clipboard window made at start-up: opening,
// showing the clipboard, and rescuing modified texts when the program is ended from
// outside.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/editor_window.h"
#include "ui/model/help_contexts.h"

namespace sora::ui {

class Application;

class EditorWindows {
  public:
    // Asks for the name to save a text under (the file dialog in save mode).
    using SaveNameAsker = std::function<std::optional<std::string>(const std::string& current)>;

    void SetSaveNameAsker(SaveNameAsker asker) { askSaveName_ = std::move(asker); }

    // The clipboard window: made once, hidden, "Clipboard", without number.
    void CreateClipboard(Application& app, HelpCtx helpCtx);
    EditorWindow* ClipWindow() const { return clipWindow_; }
    // Brings the clipboard window to the front; nothing when there is none.
    void ShowClipboard(Application& app);

    // An editor window over the desktop on the file (empty: "Untitled"); null when the
    // file was refused (the box says why) or memory ran out.
    EditorWindow* Open(Application& app, const std::string& fileName, int number, HelpCtx helpCtx);

    // Writes every modified text (the clipboard aside) to its rescue copy, "NAME.save"
    // beside its file or "sora.save.N" in the current directory; returns the names written.
    std::vector<std::string> RescueModified(const Application& app);

  private:
    EditorWindow* clipWindow_ = nullptr;
    SaveNameAsker askSaveName_;
};

// The rescue copies in the current directory, left by an earlier run that was ended from
// outside: "*.save" and "sora.save.N".
std::vector<std::string> RescueCopiesHere();

}  // namespace sora::ui
