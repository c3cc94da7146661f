#include "ui/command_shell.h"

// The system headers come first: the toolkit's headers define names that clash with them.
// clang-format off
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <final/final.h>
// clang-format on

namespace sora::ui {
namespace {

// Mouse reporting off, back to the normal screen, cursor on, attributes reset.
constexpr const char* kLeaveProgramScreen =
    "\033[?1000l\033[?1002l\033[?1003l\033[?1006l\033[?1015l\033[?1049l\033[?25h\033[0m";
// The alternate screen again, cursor off, mouse reporting on as the toolkit had it.
constexpr const char* kEnterProgramScreen = "\033[?1049h\033[?25l\033[?1000h\033[?1002h\033[?1006h";

std::string ShellPath() {
    const char* shell = std::getenv("SHELL");
    return (shell != nullptr && *shell != '\0') ? shell : "/bin/sh";
}

void RunAndWait(const std::string& shell) {
    // Like system(): the shell gets Ctrl+C and Ctrl+\, the program does not.
    struct sigaction ignore {
    }, oldInt{}, oldQuit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInt);
    sigaction(SIGQUIT, &ignore, &oldQuit);
    const pid_t child = fork();
    if (child == 0) {
        sigaction(SIGINT, &oldInt, nullptr);
        sigaction(SIGQUIT, &oldQuit, nullptr);
        execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
}

}  // namespace

void RunCommandShell(const std::string& hint) {
    const termios programSettings = finalcut::FTermios::getTTY();
    std::fputs(kLeaveProgramScreen, stdout);
    std::fflush(stdout);
    finalcut::FTermios::restoreTTYsettings();
    std::printf("%s\n", hint.c_str());
    std::fflush(stdout);

    RunAndWait(ShellPath());

    finalcut::FTermios::setTTY(programSettings);
    std::fputs(kEnterProgramScreen, stdout);
    std::fflush(stdout);
}

}  // namespace sora::ui
