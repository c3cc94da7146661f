#pragma once
// The file dialog, "Datei öffnen" or "Speichern unter": a name line with the drop-down of
// earlier entries, the list of the directory (subdirectories, then the files the wildcard
// lets through), the directory and the selected entry's name, size and date. Typing a
// wildcard filters, a directory changes into it, a file name ends the dialog; a file that
// cannot be used gets a German box and the dialog stays.
#include <optional>
#include <string>
#include <vector>

namespace sora::ui {

class Application;

enum class FileDialogMode { Open, Save };

// Runs the dialog modally, starting in the current directory with the wildcard (which may
// name another directory, "texte/*.txt"; a plain file name starts in its directory with
// the name typed in, "*.*" listed); history is the name line's drop-down, newest first.
// Returns the chosen file's full name, or nothing when the user cancelled. Open returns
// only a readable regular file; Save a new name in a writable directory, or an existing
// file only after the user agreed to overwrite it.
std::optional<std::string> RunFileDialog(Application& app, FileDialogMode mode,
                                         const std::string& wildcard,
                                         const std::vector<std::string>& history);

}  // namespace sora::ui
