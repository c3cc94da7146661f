#pragma once
// Where the help file is: the program file's name with ".HLP", looked for first in
// the current directory, then in the program's directory, then in the data directory of
// an installed program (../share/sora from the program's directory); "VDE_help.hlp"
// otherwise.
#include <string>

namespace sora {

constexpr const char* kFallbackHelpFile = "VDE_help.hlp";

// The name as it was found ("sora.HLP" or "/opt/sora/sora.HLP"), or the fallback.
std::string LocateHelpFile(const std::string& programPath);

// The error box text when the located file cannot be opened.
std::string HelpFileErrorText(const std::string& helpFile);

}  // namespace sora
