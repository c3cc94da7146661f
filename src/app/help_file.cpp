/*
 * Searches three places in turn for the help file named after the program file, and builds the
 * error text for a help file that cannot be opened.
 */
#include "app/help_file.h"

#include <filesystem>

namespace sora {
namespace {

// A directory does not count, whatever its name.
bool IsFile(const std::filesystem::path& candidate) {
    // The error_code overloads turn a failed check into "absent" instead of an exception.
    std::error_code error;
    return std::filesystem::exists(candidate, error) &&
           !std::filesystem::is_directory(candidate, error);
}

}  // namespace

std::string LocateHelpFile(const std::string& programPath) {
    const std::filesystem::path program(programPath);
    // An empty path, or one ending in a separator, has no stem to build a name from.
    if (program.filename().empty()) return kFallbackHelpFile;
    const std::string name = program.stem().string() + ".HLP";
    // The bare name is relative, so this checks the current directory.
    if (IsFile(name)) return name;
    if (!program.has_parent_path()) return kFallbackHelpFile;
    const std::filesystem::path beside = program.parent_path() / name;
    if (IsFile(beside)) return beside.string();
    // For "/opt/sora/bin/sora", the candidates are "sora.HLP", then "/opt/sora/bin/sora.HLP", then
    // "/opt/sora/share/sora/sora.HLP" after normalization.
    const std::filesystem::path installed = program.parent_path() / ".." / "share" / "sora" / name;
    if (IsFile(installed)) return installed.lexically_normal().string();
    return kFallbackHelpFile;
}

std::string HelpFileErrorText(const std::string& helpFile) {
    return "Die Hilfedatei " + helpFile + " kann nicht geöffnet werden";
}

}  // namespace sora
