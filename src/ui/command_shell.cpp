#include "ui/command_shell.h"

// The system headers come first: the toolkit's headers define names that clash with them.
// clang-format off
#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <final/final.h>
// clang-format on

#include "platform/atomic_file.h"
#include "platform/visible_text.h"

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

// The errno the child sent through the pipe before it ended, or 0 when the pipe closed
// without one: exec succeeded and closed it.
int ExecError(int readEnd) {
    int error = 0;
    ssize_t got = 0;
    while ((got = read(readEnd, &error, sizeof error)) < 0 && errno == EINTR) {
    }
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

// Runs the shell and waits for it; returns 0, or the errno of why it could not start. A
// failed exec is told through a pipe that a successful one closes, so that the shell's
// own exit status (127 for a command not found, say) is never taken for a failure.
int RunAndWait(const std::string& shell) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return errno;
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
        close(pipeEnds[0]);
        execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &error, sizeof error);
        _exit(127);
    }
    int error = child < 0 ? errno : 0;
    close(pipeEnds[1]);
    if (child > 0) {
        error = ExecError(pipeEnds[0]);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    close(pipeEnds[0]);
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    return error;
}

}  // namespace

ShellRun RunCommandShell(const std::string& hint) {
    ShellRun run{ShellPath(), 0};
    const termios programSettings = finalcut::FTermios::getTTY();
    std::fputs(kLeaveProgramScreen, stdout);
    std::fflush(stdout);
    finalcut::FTermios::restoreTTYsettings();
    std::printf("%s\n", hint.c_str());
    std::fflush(stdout);

    run.errorNumber = RunAndWait(run.shell);

    finalcut::FTermios::setTTY(programSettings);
    std::fputs(kEnterProgramScreen, stdout);
    std::fflush(stdout);
    // The terminal may have changed its size meanwhile, unnoticed: a shell with job control
    // takes the terminal's foreground, and the size signal goes to it alone. Have the
    // toolkit look again; an unchanged size costs nothing.
    std::raise(SIGWINCH);
    return run;
}

std::vector<std::string> ShellFailureLines(const ShellRun& run) {
    return {"", "Die Shell " + VisibleText(run.shell), "kann nicht gestartet werden",
            "(" + FileErrorText(run.errorNumber) + ").", ""};
}

}  // namespace sora::ui
