#pragma once
// The program's options: --help, --version and --init. They are answered before anything
// touches the terminal, chooses the printer or reads a file of the working directory, so
// they work without a terminal and in any directory.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sora {

// The exit code for an option the program does not know.
constexpr int kBadOptionExitCode = 2;

enum class CommandLineAction { Run, Help, Version, Init, Bad };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    // For Bad: the German line that says what is wrong.
    std::string error;
};

// arguments without the program's name. At most one option; nothing else is accepted.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Answers the options of argv with texts on out (or, for a bad option, the usage on err).
// Returns the exit code, or nullopt when there is no option and the program runs.
std::optional<int> AnswerCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err);

}  // namespace sora
