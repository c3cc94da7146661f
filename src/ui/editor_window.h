#pragma once
// An editor window over the whole desktop: a text file in an EditorView, the file's name
// as the title, the window number at the right of the title bar, and "line:column" with
// the modified mark "*" in the bottom frame. It answers the editing commands (undo, redo,
// cut, copy, paste, clear, save, save as) and asks before a modified text is closed.
// Ctrl+G jumps to a line.
//
// The clipboard window is an editor window too: titled "Clipboard", without number, hidden
// until shown, and only hidden again when closed; it lives until the program ends.
#include <final/final.h>

#include <functional>
#include <optional>
#include <string>

#include "ui/desktop_window.h"
#include "ui/editor_view.h"
#include "ui/guarded.h"
#include "ui/help_context.h"
#include "ui/model/command_target.h"
#include "ui/model/edit_file.h"
#include "ui/model/help_contexts.h"

namespace sora::ui {

class Application;

class EditorWindow final : public Guarded<finalcut::FDialog>,
                           public HelpContextCarrier,
                           public CommandTarget,
                           public FileWindow,
                           public TileableWindow,
                           public CloseQuery,
                           public NumberedWindow {
  public:
    struct Setup {
        std::string fileName;  // empty: "Untitled"; a file that does not exist opens empty
        int number = 0;        // 0: none
        HelpCtx helpCtx = 0;
        bool isClipboard = false;
        EditorView* clipboard = nullptr;  // where cut and copied text goes
        // Asks for a file name to save under (the file dialog in save mode); nothing when
        // the user cancelled.
        std::function<std::optional<std::string>(const std::string& current)> askSaveName;
    };

    // Reads the file; when that is refused (not a text file, too large, no access) the
    // reason is in LoadError() and the window should not be shown.
    EditorWindow(Application& app, Setup setup);
    ~EditorWindow() override;

    const std::vector<std::string>& LoadError() const { return loadError_; }
    EditorView& View() { return *view_; }
    bool IsClipboard() const { return setup_.isClipboard; }
    // The file, or empty for an untitled text.
    const std::string& FileName() const { return fileName_; }
    const FileFormat& Format() const { return format_; }

    // FileWindow, NumberedWindow
    std::string FileTitle() const override;
    int WindowNumber() const override { return setup_.number; }

    // CommandTarget: the editing commands while the window is in front.
    std::optional<bool> CommandEnabled(Command command) const override;
    void HandleCommand(Command command) override;

    // CloseQuery: "… wurde geändert. Speichern?" with Ja, Nein, Abbrechen.
    bool MayClose() override;

    // Saves under the window's name (asking for one when it has none); false when the text
    // was not saved (the user cancelled, or the file could not be written: a box says why).
    bool Save();
    bool SaveAs();

    // A hidden window (the clipboard) must not take the focus the toolkit hands out.
    void show() override;
    void hide() override;

  private:
    bool SaveTo(const std::string& path);
    // Ctrl+G: asks for a line number and shows that line.
    void GoToLine();
    void UpdateTitle();
    // The number in the title bar and the indicator in the frame; the toolkit draws the
    // title bar anew when the window becomes active or inactive.
    void DrawFrameExtras();
    void DrawIndicator();
    void Fit();

    void draw() override;
    void adjustSize() override;
    void resetColors() override;

    void onShow(finalcut::FShowEvent* event) override;
    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onWindowActive(finalcut::FEvent* event) override;
    void onWindowInactive(finalcut::FEvent* event) override;
    void onClose(finalcut::FCloseEvent* event) override;

    Application& app_;
    Setup setup_;
    EditorView* view_;
    std::string fileName_;
    FileFormat format_;
    std::vector<std::string> loadError_;
};

}  // namespace sora::ui
