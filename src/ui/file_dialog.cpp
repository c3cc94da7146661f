/*
 * A modal open or save dialog: a name line with history, a list of the directory's entries
 * filtered by a wildcard, and two lines showing the directory and the selected entry. All input
 * goes through InterpretFileInput. A wildcard or a directory lists again through ChangeTo, while a
 * file is checked by CheckFileToOpen or CheckFileToSave and ends the dialog with cmOK only when it
 * is accepted. The name line keeps a shown text and a raw text, and InputText returns the raw one
 * while the shown one is untouched. RunFileDialog builds the dialog, reports a start error and
 * returns Chosen.
 */
#include "ui/file_dialog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "ui/classic_geometry.h"
#include "ui/controls/hot_label.h"
#include "ui/controls/input_line.h"
#include "ui/controls/list_view.h"
#include "ui/controls/static_text.h"
#include "ui/focus_change.h"
#include "ui/history_list.h"
#include "ui/message_box.h"
#include "ui/modal_dialog.h"
#include "ui/model/file_choice.h"
#include "ui/model/file_info_line.h"
#include "ui/model/file_list.h"
#include "ui/model/file_name_input.h"
#include "ui/model/fit_text.h"
#include "ui/model/help_contexts.h"
#include "ui/text.h"

namespace sora::ui {
namespace {

// Layout in classic cells: the dialog's outer size, controls from its top-left corner.
constexpr int kWidth = 76;
constexpr int kHeight = 21;
constexpr ClassicRect kNameLabel{3, 2, 20, 3};
constexpr ClassicRect kNameLine{3, 3, 56, 4};
constexpr ClassicRect kHistoryButton{56, 3, 59, 4};
constexpr ClassicRect kListLabel{3, 5, 20, 6};
constexpr ClassicRect kList{3, 6, 59, 17};
constexpr ClassicRect kDefaultButton{61, 3, 74, 5};
constexpr ClassicRect kCancelButton{61, 6, 74, 8};
constexpr ClassicRect kDirectoryLine{3, 18, 74, 19};
constexpr ClassicRect kInfoLine{3, 19, 74, 20};
// Longer than the 79 characters of a classic file name: paths here are often longer.
constexpr std::size_t kNameLength = 255;

// stat follows symbolic links, so a link to a directory counts as a directory.
bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Only an absolute HOME is used; anything else gives an empty string.
std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    return home != nullptr && home[0] == '/' ? std::string(home) : std::string();
}

// When getcwd fails, for example for a path longer than 4096 bytes, the dialog starts at "/"; the
// buffer is then cut at its first NUL.
std::string CurrentDirectory() {
    std::string buffer(4096, '\0');
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return "/";
    buffer.resize(buffer.find('\0'));
    return buffer;
}

// "/" with "a" gives "/a", and "/home" with "a" gives "/home/a"; ".." goes to the parent instead
// of being appended.
std::string Join(const std::string& directory, const std::string& name) {
    if (name == "..") return ParentOf(directory);
    return directory == "/" ? "/" + name : directory + "/" + name;
}

class FileDialog final : public ModalDialog {
  public:
    FileDialog(Application& app, FileDialogMode mode, const std::string& wildcard,
               std::vector<std::string> history)
        : ModalDialog(app, mode == FileDialogMode::Open ? "Datei öffnen" : "Speichern unter"),
          mode_{mode},
          history_{std::move(history)} {
        setHelpContext(hcFileDialog);
        CentreClassicDialog(*this, kWidth, kHeight);

        input_ = new InputLine{this, kNameLength};
        PlaceClassic(*input_, kNameLine);
        // Down arrow, when the name line has no use for it, opens the history like the button
        // does.
        input_->OnUnusedKey([this](finalcut::FKey key) {
            if (key != finalcut::FKey::Down) return false;
            OpenHistory();
            return true;
        });
        PlaceClassic(*new HotLabel{this, "~D~ateiname", input_}, kNameLabel);
        auto* historyButton = new HistoryButton{this, [this] { OpenHistory(); }};
        PlaceClassic(*historyButton, kHistoryButton);

        list_ = new ListView{this};
        PlaceClassic(*list_, kList);
        PlaceClassic(*new HotLabel{this, "D~a~teien", list_}, kListLabel);
        // Moving through the list fills the name line and the info line; activating an entry
        // behaves like the default button.
        list_->OnSelectionMoved([this] { EntryMoved(); });
        list_->OnActivated([this] { Accept(); });

        directoryLine_ = new StaticText{this, ""};
        PlaceClassic(*directoryLine_, kDirectoryLine);
        infoLine_ = new StaticText{this, ""};
        PlaceClassic(*infoLine_, kInfoLine);

        AddButton(kDefaultButton, mode == FileDialogMode::Open ? "Ö~f~fnen" : "~S~peichern", cmOK,
                  true);
        AddButton(kCancelButton, "Abbrechen", cmCancel);

        // Runs last, because Show writes into the list, the two static lines and the name line.
        Start(wildcard);
    }

    // The toolkit may still draw the list while it takes the dialog down, after this
    // part of it with the listing is gone.
    ~FileDialog() override { list_->SetEntries(0, nullptr); }
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;

    const std::string& Chosen() const { return chosen_; }
    const std::vector<std::string>& StartError() const { return startError_; }

    void HandleCommand(Command command) override {
        // OK goes through Accept, so the default button only closes the dialog for an accepted
        // file.
        if (command == cmOK) {
            Accept();
            return;
        }
        ModalDialog::HandleCommand(command);
    }

  protected:
    void FocusMoved(const finalcut::FWidget* focus) override {
        ModalDialog::FocusMoved(focus);
        // While the list has the focus, the name line holds its selected entry.
        if (focus == list_) PutEntryIntoInput();
    }

  private:
    void Start(const std::string& wildcard) {
        const std::string here = CurrentDirectory();
        const FileInput start = InterpretFileInput(wildcard, here, HomeDirectory(), IsDirectory);
        std::string directory = here;
        std::string filter = "*.*";
        std::string typed;
        switch (start.kind) {
            case FileInputKind::Filter:
                directory = start.directory;
                filter = start.wildcard;
                break;
            case FileInputKind::Directory:
                directory = start.directory;
                break;
            case FileInputKind::File:
                directory = ParentOf(start.fullName);
                // typed is the full name without the directory and its slash: with directory
                // "/home/u", "/home/u/a.txt" gives "a.txt"; under "/" only the single slash is cut
                // off.
                typed = start.fullName.substr(directory == "/" ? 1 : directory.size() + 1);
                break;
            case FileInputKind::Nothing:
                break;
        }
        DirectoryListing listing = ListDirectory(directory, filter);
        // Unlike ChangeTo, a listing error does not stop the start; the error is kept for
        // RunFileDialog and the listing is shown empty.
        startError_ = listing.error;
        Show(directory, filter, std::move(listing));
        // Comes after Show, which has just put the wildcard into the name line.
        if (!typed.empty()) SetInput(typed, typed);
    }

    // Lists the directory with the wildcard; on failure the box, and nothing changes.
    bool ChangeTo(const std::string& directory, const std::string& wildcard) {
        DirectoryListing listing = ListDirectory(directory, wildcard);
        if (!listing.error.empty()) {
            Refuse(listing.error);
            return false;
        }
        Show(directory, wildcard, std::move(listing));
        // With the list focused, the name line goes on mirroring its selected entry.
        if (list_->hasFocus()) PutEntryIntoInput();
        return true;
    }

    void Show(const std::string& directory, const std::string& wildcard, DirectoryListing listing) {
        directory_ = directory;
        wildcard_ = wildcard;
        listing_ = std::move(listing);
        // The list reads names back through this callback, which reads listing_; that is why the
        // destructor clears the entries. Directories get a trailing "/".
        list_->SetEntries(listing_.entries.size(), [this](std::size_t i) {
            const FileEntry& entry = listing_.entries[i];
            return entry.directory ? entry.name + "/" : entry.name;
        });
        directoryLine_->SetText(
            FitPathToCells(Join(directory_, wildcard_), std::size_t(kDirectoryLine.Width())));
        // Each new listing resets the name line to the wildcard.
        SetInput(wildcard_, wildcard_);
        ShowInfo();
    }

    const FileEntry* SelectedEntry() const {
        const auto index = list_->Selected();
        return index ? &listing_.entries[*index] : nullptr;
    }

    void ShowInfo() {
        const auto index = list_->Selected();
        if (!index) {
            infoLine_->SetText("");
            return;
        }
        FileEntry& entry = listing_.entries[*index];
        const std::string fullName = Join(directory_, entry.name);
        const auto width = std::size_t(kInfoLine.Width());
        // The entry is filled in here; when its details cannot be read, only the path is shown.
        if (!ReadEntryDetails(directory_, entry)) {
            infoLine_->SetText(FitPathToCells(fullName, width));
            return;
        }
        infoLine_->SetText(FileInfoLine(fullName, entry.directory, entry.size,
                                        LocalDateTime(entry.modified), width));
    }

    void EntryMoved() {
        PutEntryIntoInput();
        ShowInfo();
    }

    void PutEntryIntoInput() {
        const FileEntry* entry = SelectedEntry();
        if (entry == nullptr) return;
        const std::string text = entry->directory ? entry->name + "/" : entry->name;
        SetInput(text, text);
    }

    // raw: what the line stands for while its text stays as set. A name need not be
    // UTF-8, and the line shows it with substitutes and at most kNameLength characters.
    void SetInput(const std::string& shown, const std::string& raw) {
        input_->SetBoundText(shown);
        // Read back after setting, because the line may substitute or shorten the text, so
        // InputText compares against what the line really holds.
        shownInput_ = input_->BoundText();
        rawInput_ = raw;
    }

    std::string InputText() const {
        const std::string text = input_->BoundText();
        // A non-UTF-8 name is shown with substitutes, but while it is untouched the raw bytes are
        // used; once edited, the typed text counts.
        return text == shownInput_ ? rawInput_ : text;
    }

    void OpenHistory() {
        if (history_.empty()) {
            // With an empty history there is nothing to choose, so only a beep.
            finalcut::FVTerm::getFOutput()->beep();
            return;
        }
        const auto chosen = ChooseFromHistory(App(), *input_, history_);
        // The focus goes back to the name line even when the choice was cancelled.
        MoveFocusTo(input_);
        if (chosen) SetInput(*chosen, *chosen);
    }

    // The box; then the name line's text is selected again, so that typing replaces it.
    void Refuse(const std::vector<std::string>& message) {
        ShowMessageBox(App(), MessageKind::Error, message);
        // Setting the line again selects its text while InputText keeps the raw name it stood for.
        if (input_->hasFocus()) SetInput(input_->BoundText(), InputText());
    }

    // The name line's text: a wildcard filters, a directory is changed into, a file ends
    // the dialog when it can be used.
    void Accept() {
        const FileInput input =
            InterpretFileInput(InputText(), directory_, HomeDirectory(), IsDirectory);
        switch (input.kind) {
            case FileInputKind::Nothing:
                return;
            case FileInputKind::Filter:
                ChangeTo(input.directory, input.wildcard);
                return;
            case FileInputKind::Directory:
                // Changing into a directory keeps the current wildcard.
                ChangeTo(input.directory, wildcard_);
                return;
            case FileInputKind::File:
                break;
        }
        const FileChoice choice = mode_ == FileDialogMode::Open ? CheckFileToOpen(input.fullName)
                                                                : CheckFileToSave(input.fullName);
        if (choice.verdict == FileVerdict::Refused) {
            Refuse(choice.message);
            return;
        }
        // An existing file is used only after an explicit Yes.
        if (choice.verdict == FileVerdict::AskOverwrite &&
            AskMessageBox(App(), MessageKind::Warning, OverwriteQuestion(input.fullName),
                          {cmYes, cmNo}) != cmYes) {
            return;
        }
        chosen_ = input.fullName;
        EndModal(cmOK);
    }

    FileDialogMode mode_;
    std::vector<std::string> history_;
    InputLine* input_ = nullptr;
    ListView* list_ = nullptr;
    StaticText* directoryLine_ = nullptr;
    StaticText* infoLine_ = nullptr;
    std::string directory_;
    std::string wildcard_;
    DirectoryListing listing_;
    std::string shownInput_;
    std::string rawInput_;
    std::string chosen_;
    std::vector<std::string> startError_;
};

}  // namespace

std::optional<std::string> RunFileDialog(Application& app, FileDialogMode mode,
                                         const std::string& wildcard,
                                         const std::vector<std::string>& history) {
    auto dialog =
        app.MakeView([&] { return std::make_unique<FileDialog>(app, mode, wildcard, history); });
    // A null result from MakeView means no dialog, so the caller sees a cancel.
    if (!dialog) return std::nullopt;
    // A directory that cannot be read still opens the dialog, empty, after the box.
    if (!dialog->StartError().empty()) {
        ShowMessageBox(app, MessageKind::Error, dialog->StartError());
    }
    // Chosen is returned only when the dialog ended with cmOK, which Accept sends only after its
    // checks.
    if (dialog->Execute() != cmOK) return std::nullopt;
    return dialog->Chosen();
}

}  // namespace sora::ui
