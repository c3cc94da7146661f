/*
 * Decides, with stat and access calls, whether a full path may be opened or saved under, and
 * returns a verdict plus the German lines of a refusal. Every refusal shows the path shortened at
 * its start to 66 cells. Saving checks the parent directory for new and existing files alike; an
 * existing regular file that may be written yields AskOverwrite, and OverwriteQuestion then builds
 * the one-line question the dialog asks.
 */
#include "ui/model/file_choice.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/cell_width.h"
#include "ui/model/file_name_input.h"
#include "ui/model/fit_text.h"

namespace sora::ui {
namespace {

// Every line of a box stays within a desktop of 80 columns.
constexpr std::size_t kPathCells = 66;
// The width of the whole question line; the path gets what the fixed words leave over.
constexpr std::size_t kQuestionCells = 72;

std::string Shown(const std::string& path) { return FitPathToCells(path, kPathCells); }

FileChoice Refuse(std::vector<std::string> message) {
    return {FileVerdict::Refused, std::move(message)};
}

FileChoice NotFound(const std::string& fullName) {
    return Refuse({"Die Datei", Shown(fullName), "wurde nicht gefunden."});
}

FileChoice NotRegular(const std::string& fullName) {
    return Refuse({"Die Datei", Shown(fullName), "ist keine gewöhnliche Datei."});
}

// The line after the path says what failed; FileErrorText adds a last line for the errno value.
FileChoice Failed(const std::string& fullName, const char* what, int error) {
    return Refuse({"Die Datei", Shown(fullName), what, FileErrorText(error)});
}

// Saving writes a new file beside the old one and renames it, so the directory must
// take new entries even when the file exists.
std::optional<FileChoice> CheckDirectoryToSaveIn(const std::string& fullName) {
    const std::string directory = ParentOf(fullName);
    struct stat info {};
    // stat follows links, and a failure or a path that is not a directory both count as not found.
    if (::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return Refuse({"Das Verzeichnis", Shown(directory), "wurde nicht gefunden."});
    }
    // W_OK lets a new entry be created, and X_OK lets the directory be searched to reach it.
    if (::access(directory.c_str(), W_OK | X_OK) != 0) {
        return Refuse({"Keine Berechtigung zum Schreiben in das Verzeichnis", Shown(directory)});
    }
    return std::nullopt;
}

}  // namespace

FileChoice CheckFileToOpen(const std::string& fullName) {
    struct stat info {};
    if (::stat(fullName.c_str(), &info) != 0) {
        // errno is copied before any further call can overwrite it.
        const int error = errno;
        // ENOTDIR comes when a part of the path is a file, as in "a.txt/b"; it is reported like a
        // missing file.
        if (error == ENOENT || error == ENOTDIR) return NotFound(fullName);
        if (error == EACCES)
            return Refuse({"Keine Berechtigung zum Lesen der Datei", Shown(fullName)});
        return Failed(fullName, "kann nicht geöffnet werden:", error);
    }
    // stat follows links, so a link to a regular file passes, while directories and devices are
    // refused.
    if (!S_ISREG(info.st_mode)) return NotRegular(fullName);
    if (::access(fullName.c_str(), R_OK) != 0) {
        return Refuse({"Keine Berechtigung zum Lesen der Datei", Shown(fullName)});
    }
    return {FileVerdict::Ok, {}};
}

FileChoice CheckFileToSave(const std::string& fullName) {
    struct stat info {};
    if (::stat(fullName.c_str(), &info) != 0) {
        const int error = errno;
        // Only a missing name means a new file; any other error, such as a part of the path that
        // may not be searched, refuses.
        if (error != ENOENT && error != ENOTDIR) {
            return Failed(fullName, "kann nicht gespeichert werden:", error);
        }
        if (auto refused = CheckDirectoryToSaveIn(fullName)) return *refused;
        return {FileVerdict::Ok, {}};
    }
    if (!S_ISREG(info.st_mode)) return NotRegular(fullName);
    if (::access(fullName.c_str(), W_OK) != 0) {
        return Refuse({"Keine Berechtigung zum Schreiben der Datei", Shown(fullName)});
    }
    // Replacing an existing file also needs the directory, because the new content arrives by
    // rename.
    if (auto refused = CheckDirectoryToSaveIn(fullName)) return *refused;
    return {FileVerdict::AskOverwrite, {}};
}

std::vector<std::string> OverwriteQuestion(const std::string& fullName) {
    const std::string before = "Datei ";
    const std::string after = " existiert bereits. Überschreiben?";
    // Assuming one cell per character, "Datei " takes 6 cells and the rest of the question 34,
    // which leaves 72 - 40 = 32 cells for the path.
    const std::size_t fixedCells = Utf8CellWidth(before) + Utf8CellWidth(after);
    return {before + FitPathToCells(fullName, kQuestionCells - fixedCells) + after};
}

}  // namespace sora::ui
