/*
 * Builds an editor window around one EditorView. The constructor reads the file named in the setup
 * into the view's model, sends the view's change and error callbacks to the frame indicator and to
 * the application's message box, and sizes the window to the desktop. CommandEnabled and
 * HandleCommand pass edits on to the view and saves to Save, SaveAs and SaveTo; only a successful
 * SaveTo adopts the path, clears the modified mark and retitles the window. The window number and
 * the indicator are drawn again after every dialog draw and after every change of activation. The
 * clipboard variant has no undo, refuses save and paste, and is hidden instead of closed.
 */
#include "ui/editor_window.h"

#include <cstdlib>
#include <filesystem>

#include "ui/application.h"
#include "ui/form_dialog.h"
#include "ui/message_box.h"
#include "ui/model/commands.h"
#include "ui/text.h"

namespace sora::ui {
namespace {

// Makes the path absolute, then removes "." and ".." parts, so that "a/../b.txt" in /home/u
// becomes "/home/u/b.txt"; when absolute() reports an error, the name is returned as given.
std::string FullName(const std::string& fileName) {
    std::error_code error;
    const auto full = std::filesystem::absolute(fileName, error);
    return error ? fileName : full.lexically_normal().string();
}

// Only the last component, so "/home/u/b.txt" gives "b.txt" for the close question.
std::string ShortName(const std::string& fileName) {
    return std::filesystem::path(fileName).filename().string();
}

}  // namespace

// A load failure still finishes construction: format_ keeps its default and the caller must check
// LoadError before showing the window.
EditorWindow::EditorWindow(Application& app, Setup setup)
    : Guarded<finalcut::FDialog>(app.Desktop()),
      app_(app),
      setup_(std::move(setup)),
      view_(new EditorView(this)) {
    setHelpContext(setup_.helpCtx);
    // The toolkit's title-bar menu offers only English items; the Window menu has them all.
    unsetTitlebarButtonVisibility();
    setResizeable(true);
    setMinimumSize(finalcut::FSize{16, 5});
    if (!setup_.fileName.empty()) {
        fileName_ = FullName(setup_.fileName);
        const FileLoadResult loaded = LoadTextFile(fileName_, view_->Model().Buffer());
        if (!loaded.ok) {
            loadError_ = loaded.message;
        } else {
            format_ = loaded.format;
        }
    }
    // Must follow the load, because the controls are chosen from the format the file was read
    // with, or from the default format when there was no file or the load failed.
    view_->Model().SetControls(ControlsFor(format_));
    if (setup_.isClipboard) view_->Model().Buffer().SetUndoEnabled(false);
    view_->SetClipboard(setup_.clipboard);
    // The toolkit set the colours before this class existed.
    EditorWindow::resetColors();
    view_->SetOnChange([this] { DrawIndicator(); });
    view_->SetOnError([this](const std::vector<std::string>& lines) {
        app_.Messages().Show(MessageKind::Error, lines);
    });
    // Runs after the load, so the cursor and the view start at the top of the text that was just
    // read.
    view_->TextReplaced();
    UpdateTitle();
    // Last, so the view gets its size only once the text and the title are in place.
    Fit();
}

EditorWindow::~EditorWindow() = default;

std::string EditorWindow::FileTitle() const {
    if (setup_.isClipboard) return "Clipboard";
    return fileName_.empty() ? "Untitled" : fileName_;
}

// nullopt leaves every other command for another target to decide.
std::optional<bool> EditorWindow::CommandEnabled(Command command) const {
    switch (command) {
        case cmSave:
        case cmSaveAs:
            return !setup_.isClipboard;
        case cmUndo:
            return view_->CanUndo();
        case cmRedo:
            return view_->CanRedo();
        case cmCut:
        case cmCopy:
        case cmClear:
            return view_->HasSelection();
        case cmPaste:
            // The clipboard cannot paste into itself.
            return !setup_.isClipboard && view_->CanPaste();
        default:
            return std::nullopt;
    }
}

void EditorWindow::HandleCommand(Command command) {
    switch (command) {
        case cmSave:
            Save();
            break;
        case cmSaveAs:
            SaveAs();
            break;
        case cmUndo:
            view_->Undo();
            break;
        case cmRedo:
            view_->Redo();
            break;
        case cmCut:
            view_->Cut();
            break;
        case cmCopy:
            view_->Copy();
            break;
        case cmPaste:
            view_->Paste();
            break;
        case cmClear:
            view_->Clear();
            break;
        default:
            break;
    }
}

// Yes closes only when the save succeeds; Cancel, or anything else that ends the box, keeps the
// window open.
bool EditorWindow::MayClose() {
    if (setup_.isClipboard || !view_->IsModified()) return true;
    const std::string name = fileName_.empty() ? "Der neue Text" : ShortName(fileName_);
    switch (AskMessageBox(app_, MessageKind::Warning, {name + " wurde geändert. Speichern?"},
                          {cmYes, cmNo, cmCancel})) {
        case cmYes:
            return Save();
        case cmNo:
            return true;
        default:
            return false;
    }
}

bool EditorWindow::Save() {
    // An untitled text has no path yet, so Save turns into Save As.
    if (fileName_.empty()) return SaveAs();
    return SaveTo(fileName_);
}

bool EditorWindow::SaveAs() {
    // Without an asker there is no way to get a name, so nothing is saved.
    if (!setup_.askSaveName) return false;
    const auto name = setup_.askSaveName(fileName_);
    if (!name) return false;
    // The chosen name is normalised the same way as a name given at load, so titles and rescue
    // paths match.
    return SaveTo(FullName(*name));
}

bool EditorWindow::SaveTo(const std::string& path) {
    const FileSaveResult saved = SaveTextFile(path, view_->Model().Buffer(), format_);
    if (!saved.ok) {
        // The text stays in the window, still marked modified.
        app_.Messages().Show(MessageKind::Error, saved.message);
        return false;
    }
    // The path is taken only after the write succeeded, so a failed Save As keeps the old name and
    // the modified mark.
    fileName_ = path;
    view_->MarkSaved();
    UpdateTitle();
    return true;
}

void EditorWindow::UpdateTitle() {
    setText(ToFString(FileTitle()));
    // A hidden window, such as the clipboard, only stores the title.
    if (isShown()) redraw();
}

void EditorWindow::Fit() {
    const auto* desktop = getRootWidget();
    // The minimums equal setMinimumSize, so a very small desktop still yields a valid window.
    setGeometry(finalcut::FPoint{1, 1},
                finalcut::FSize{std::max<std::size_t>(desktop->getClientWidth(), 16),
                                std::max<std::size_t>(desktop->getClientHeight(), 5)});
    // Also while hidden (the clipboard): the view's size decides what scrolls into view.
    adjustSize();
}

void EditorWindow::adjustSize() {
    finalcut::FDialog::adjustSize();
    // The view fills the client area and is never smaller than 1×1.
    view_->setGeometry(finalcut::FPoint{1, 1},
                       finalcut::FSize{std::max<std::size_t>(getClientWidth(), 1),
                                       std::max<std::size_t>(getClientHeight(), 1)},
                       false);
}

void EditorWindow::resetColors() {
    finalcut::FDialog::resetColors();
    // The frame of a classic editor window: white on blue.
    setForegroundColor(finalcut::FColor::White);
    setBackgroundColor(finalcut::FColor::Blue);
}

void EditorWindow::draw() {
    finalcut::FDialog::draw();
    DrawFrameExtras();
}

void EditorWindow::onWindowActive(finalcut::FEvent* event) {
    finalcut::FDialog::onWindowActive(event);
    DrawFrameExtras();
}

void EditorWindow::onWindowInactive(finalcut::FEvent* event) {
    finalcut::FDialog::onWindowInactive(event);
    DrawFrameExtras();
}

void EditorWindow::DrawFrameExtras() {
    if (!isShown()) return;
    // The window number at the right end of the title bar, as the classic desktop shows it.
    if (setup_.number > 0 && getWidth() > 8) {
        const auto& colors = getColorTheme();
        if (isWindowActive()) {
            setColor(colors->titlebar_active_fg, colors->titlebar_active_bg);
        } else {
            setColor(colors->titlebar_inactive_fg, colors->titlebar_inactive_bg);
        }
        const std::string number = " " + std::to_string(setup_.number) + " ";
        // Right-aligned on title row 1: with a width of 80, " 3 " is three cells and starts at x
        // 77.
        print() << finalcut::FPoint{int(getWidth()) - int(number.size()), 1} << ToFString(number);
    }
    DrawIndicator();
}

void EditorWindow::DrawIndicator() {
    // Below 14 cells the indicator would not fit between the frame corners.
    if (!isShown() || getWidth() < 14) return;
    // "*" for a modified text, then "line:column", on the bottom frame line.
    const std::string mark = view_->IsModified() ? "*" : "─";
    const std::string indicator = mark + " " + view_->PositionText() + " ";
    setColor(getForegroundColor(), getBackgroundColor());
    // The trailing dashes cover what a longer, earlier indicator left behind; going from "1000:1"
    // to "999:1" leaves one stale cell, which the first dash overwrites.
    print() << finalcut::FPoint{3, int(getHeight())} << ToFString(indicator + "───");
}

void EditorWindow::onKeyPress(finalcut::FKeyEvent* event) {
    // Handled before the dialog's base class, which would otherwise get the key.
    if (event->key() == finalcut::FKey::Ctrl_g) {
        event->accept();
        GoToLine();
        return;
    }
    finalcut::FDialog::onKeyPress(event);
}

void EditorWindow::GoToLine() {
    std::string line;
    FormDialog dialog(app_, {"Gehe zu Zeile", 30, 7});
    dialog.AddStaticText({3, 2, 11, 3}, "Zeile:");
    dialog.AddInput({11, 2, 24, 3}, hcNoContext, line);
    dialog.AddButton({3, 4, 13, 6}, "O~K~", cmOK, true);
    dialog.AddButton({15, 4, 27, 6}, "Abbrechen", cmCancel);
    dialog.SetData();
    if (dialog.Execute() != cmOK) return;
    dialog.GetData();
    char* end = nullptr;
    const unsigned long long number = std::strtoull(line.c_str(), &end, 10);
    if (end == line.c_str() || number == 0) return;
    view_->GoToLine(static_cast<std::size_t>(number));
}

void EditorWindow::show() {
    // The view can take the focus only while the window is visible.
    view_->setFocusable();
    finalcut::FDialog::show();
}

void EditorWindow::hide() {
    // The focus is removed before focusability, so the toolkit never leaves a hidden view focused.
    if (view_->hasFocus()) view_->unsetFocus();
    view_->unsetFocusable();
    finalcut::FDialog::hide();
}

void EditorWindow::onShow(finalcut::FShowEvent*) {
    // The view takes the keys, with the terminal's cursor in it.
    activateDialog();
    view_->setFocus();
    view_->redraw();
}

void EditorWindow::onClose(finalcut::FCloseEvent* event) {
    // Ignoring the event stops the base class from closing the window, so its text lives on.
    if (setup_.isClipboard) {
        // The clipboard keeps its text for the whole run: closing only hides it.
        event->ignore();
        hide();
        return;
    }
    finalcut::FDialog::onClose(event);
}

}  // namespace sora::ui
