#pragma once
// Whether the file chosen in the file dialog can be used: opened for reading, or saved
// under (a new name, or an existing file after the user agreed). The refusals are German
// message lines; the dialog shows them and stays open.
#include <string>
#include <vector>

namespace sora::ui {

enum class FileVerdict {
    Ok,
    AskOverwrite,  // saving would replace an existing file: ask first (OverwriteQuestion)
    Refused,
};

struct FileChoice {
    FileVerdict verdict = FileVerdict::Refused;
    std::vector<std::string> message;  // when Refused
};

// An existing regular file that may be read.
FileChoice CheckFileToOpen(const std::string& fullName);

// A new file in an existing directory that may be written, or an existing regular file
// that may be written and replaced (AskOverwrite).
FileChoice CheckFileToSave(const std::string& fullName);

// "Datei NAME existiert bereits. Überschreiben?", the name shortened to fit a box.
std::vector<std::string> OverwriteQuestion(const std::string& fullName);

}  // namespace sora::ui
