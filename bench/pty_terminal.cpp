/*
 * Runs a program on a pseudo-terminal and feeds all it prints into a libvterm screen, so callers
 * can read the rows as text and the cursor position. Start forks the child with forkpty and makes
 * the master side non-blocking, and Send writes keys to that master. ReadOnce is the read path
 * used here: it counts the bytes and hands them to vterm, and WaitFor and Drain both loop over it.
 * The emulation's own replies return to the child through OnTerminalOutput on the same master
 * descriptor. Stop ends the child and closes the master, and the destructor calls it before
 * freeing vterm.
 */
#include "pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/utf8.h"

namespace sora::bench {

// rows and columns size both the emulation here and the pty window in Start, so the child's size
// and Screen's grid agree.
PtyTerminal::PtyTerminal(int rows, int columns) : rows_(rows), columns_(columns) {
    vterm_ = vterm_new(rows, columns);
    vterm_set_utf8(vterm_, 1);
    // Whatever the terminal answers (device attributes, cursor reports) goes back to the
    // program, as a real terminal's answers would.
    vterm_output_set_callback(vterm_, &PtyTerminal::OnTerminalOutput, this);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

PtyTerminal::~PtyTerminal() {
    Stop();
    vterm_free(vterm_);
}

void PtyTerminal::OnTerminalOutput(const char* bytes, std::size_t length, void* self) {
    auto* terminal = static_cast<PtyTerminal*>(self);
    // Before Start and after Stop master_ is -1, and replies are dropped.
    if (terminal->master_ < 0) return;
    while (length > 0) {
        const ssize_t written = ::write(terminal->master_, bytes, length);
        if (written < 0 && errno == EINTR) continue;
        // Zero or any other error, EAGAIN included on the non-blocking master, drops the rest of
        // the reply.
        if (written <= 0) return;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

bool PtyTerminal::Start(const std::vector<std::string>& argv, const std::string& term,
                        const std::string& workDir) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_col = static_cast<unsigned short>(columns_);
    const pid_t pid = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid < 0) return false;
    if (pid == 0) {
        // _exit codes tell a failed chdir (126) from a failed exec (127).
        if (::chdir(workDir.c_str()) != 0) ::_exit(126);
        ::setenv("TERM", term.c_str(), 1);
        ::unsetenv("TMUX");
        ::unsetenv("COLUMNS");
        ::unsetenv("LINES");
        std::vector<char*> args;
        for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    pid_ = pid;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    return true;
}

void PtyTerminal::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(master_, bytes.data(), bytes.size());
        // EAGAIN comes from the non-blocking master; the loop retries until the child has read
        // enough to make room.
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool PtyTerminal::ReadOnce(int timeoutMs) {
    pollfd fd{master_, POLLIN, 0};
    // A timeout (0) and a poll error (-1) both count as no output.
    if (::poll(&fd, 1, timeoutMs) <= 0) return false;
    char buffer[65536];
    const ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    bytes_ += static_cast<std::size_t>(got);
    // bytes_ counts raw bytes, escape sequences included, before emulation.
    vterm_input_write(vterm_, buffer, static_cast<std::size_t>(got));
    return true;
}

bool PtyTerminal::WaitFor(const std::function<bool(const std::string&)>& done,
                          std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Checked before any read, so a condition already met returns without waiting.
    if (done(Screen())) return true;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The wait is clamped to at least 1 ms: 0.4 ms left truncates to 0, which poll would treat
        // as no wait at all.
        if (ReadOnce(static_cast<int>(std::max<long>(left.count(), 1))) && done(Screen())) {
            return true;
        }
    }
    return false;
}

void PtyTerminal::Drain(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // Ends at the first gap of quiet; timeout bounds output that never pauses.
        if (!ReadOnce(static_cast<int>(quiet.count()))) return;
    }
}

std::string PtyTerminal::Screen() const {
    std::string text;
    for (int row = 0; row < rows_; ++row) {
        std::string line;
        for (int column = 0; column < columns_;) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
            if (cell.chars[0] == 0) {
                line.push_back(' ');
            } else {
                for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
                    AppendUtf8(line, static_cast<char32_t>(cell.chars[i]));
                }
            }
            // A wide character has width 2, so at column 5 the next cell read is column 7,
            // skipping its continuation cell.
            column += cell.width > 0 ? cell.width : 1;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line;
        text.push_back('\n');
    }
    return text;
}

std::pair<int, int> PtyTerminal::Cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return {position.row, position.col};
}

long PtyTerminal::PeakResidentKb() const {
    if (pid_ <= 0) return 0;
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        // "VmHWM:   1234 kB" gives 1234: atol skips the blanks and stops at the space.
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

bool PtyTerminal::Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // Reaping sets pid_ to -1, so no later call waits on the same pid.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
    }
    return true;
}

void PtyTerminal::Stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        // At most 50 rounds of about 30 ms; draining keeps the pty buffer from filling while the
        // child exits.
        for (int i = 0; i < 50 && Running(); ++i) {
            Drain(std::chrono::milliseconds(5), std::chrono::milliseconds(20));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    // The master is closed only after the child is reaped or killed.
    if (master_ >= 0) {
        ::close(master_);
        master_ = -1;
    }
}

}  // namespace sora::bench
