/*
 * Runs the program under test inside a private tmux server and lets tests drive and read it. The
 * constructor fills a fresh temporary directory with the data files, and Start opens a detached
 * session whose shell runs the program there and then prints "EXIT=" with its code. Every key,
 * resize and screen read goes through Tmux, which forks a tmux client and collects its output
 * under a time limit. The waits poll the captured screen until a condition holds. Start must
 * succeed before any call that targets the session; the destructor ends the server, kills a
 * program that stays behind, and removes the directory.
 */
#include "tmux_driver.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace sora::e2e {
namespace {

namespace fs = std::filesystem;

// A lone Escape is told from the start of a key sequence by a pause; whatever follows it
// must wait that long. Alt keys are Escape sequences themselves.
constexpr auto kEscapePause = 250ms;
// SendKey sleeps this long after every key whose name starts with "M-".
constexpr auto kAltKeyPause = 30ms;
// Sleep between two checks in WaitUntil, WaitForFile and EndHungProgram.
constexpr auto kPollInterval = 20ms;
// No tmux call may hang a test.
constexpr auto kTmuxTimeout = 10s;
// Session name that every call targets with -t.
const char* const kSession = "main";

// Wraps text in single quotes and writes each quote inside it as '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// The process id and a counter keep servers apart, both between drivers in one test process and
// between test processes running side by side, e.g. "sora-e2e-4242-1", then "sora-e2e-4242-2".
std::string UniqueSocketName() {
    static int counter = 0;
    return "sora-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// mkdtemp replaces the XXXXXX in the buffer in place, so the returned path is the directory it
// created.
fs::path MakeWorkDir() {
    std::string pattern = (fs::temp_directory_path() / "sora-e2e-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// send-keys -H takes every byte as an argument of its own, in hexadecimal.
std::vector<std::string> HexBytes(const std::string& bytes) {
    // Each byte is read as unsigned, so a UTF-8 byte such as 0xc3 becomes "c3" and not a
    // sign-extended value; four chars hold two digits plus the terminator.
    std::vector<std::string> hex;
    char buffer[4];
    for (const unsigned char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02x", c);
        hex.emplace_back(buffer);
    }
    return hex;
}

// The hangup from the server's end makes the program end within moments; one that hangs
// takes no notice of it and must not stay behind, busy.
void EndHungProgram(int pid) {
    // The loop stops early once the exe link changes or can no longer be read, which means the
    // process is gone or its id was reused. If the link still shows the same binary after 2
    // seconds, the process gets SIGKILL.
    const std::string exe = "/proc/" + std::to_string(pid) + "/exe";
    std::error_code error;
    const fs::path binary = fs::read_symlink(exe, error);
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!error && std::chrono::steady_clock::now() < deadline) {
        if (fs::read_symlink(exe, error) != binary) return;
        std::this_thread::sleep_for(kPollInterval);
    }
    if (!error) ::kill(pid, SIGKILL);
}

}  // namespace

// Copies the regular files of dataDir except those named in omitDataFiles. The entries of files
// are written afterwards and truncate any copy of the same name, which is how a test swaps in its
// own VDE.RES.
TmuxDriver::TmuxDriver(DriverOptions options)
    : options_(std::move(options)), workDir_(MakeWorkDir()), socket_(UniqueSocketName()) {
    for (const auto& entry : fs::directory_iterator(options_.dataDir)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        const auto& omitted = options_.omitDataFiles;
        if (std::find(omitted.begin(), omitted.end(), name) != omitted.end()) continue;
        fs::copy_file(entry.path(), workDir_ / name);
    }
    for (const auto& [name, content] : options_.files) {
        std::ofstream(workDir_ / name, std::ios::binary | std::ios::trunc) << content;
    }
}

// The pid is read before kill-server, because pane_pid can no longer be asked for once the server
// is gone. Without a successful Start there is no server and no program.
TmuxDriver::~TmuxDriver() {
    const int pid = started_ ? ProgramPid() : 0;
    if (started_) Tmux({"kill-server"});
    if (pid != 0) EndHungProgram(pid);
    std::error_code ignored;
    fs::remove_all(workDir_, ignored);
}

// stdout and stderr both go into one pipe, so output holds tmux's error text too. If pipe fails,
// an empty Result comes back.
TmuxDriver::Result TmuxDriver::Tmux(std::vector<std::string> arguments) const {
    // A private server without the user's configuration.
    arguments.insert(arguments.begin(), {"tmux", "-L", socket_, "-f", "/dev/null"});
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::dup2(pipeFds[1], STDERR_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> argv;
        // The vector is a by-value copy, so data() yields the writable char* that execvp wants.
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    Result result;
    const auto deadline = std::chrono::steady_clock::now() + kTmuxTimeout;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{pipeFds[0], POLLIN, 0};
        // On timeout or a poll error the child is killed, and exitCode keeps Result's default.
        if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) <= 0) {
            ::kill(child, SIGKILL);
            break;
        }
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        // Zero means end of file: the parent closed its write end, so EOF comes once the child and
        // everything it started have closed theirs.
        if (got <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    // Only a normal exit sets exitCode; a killed child or a failed fork leaves the default.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

void TmuxDriver::Start() {
    // The pane's shell runs the program, then keeps the pane open so that its exit code can
    // be read. A watchdog ends everything in the pane, and with it the private tmux server,
    // as soon as the test process is gone, also when it was killed.
    const std::string watchdog = "(while kill -0 " + std::to_string(::getpid()) +
                                 " 2>/dev/null; do sleep 1; done; kill -TERM 0) &";
    // tmux gives the pane its own SHELL and TERM, so the program's environment is set on
    // its command line as well.
    std::string program = ShellQuote(options_.binary);
    // Example: unsetting LPDEST and setting CUPS_SERVER=/x gives env -u 'LPDEST' 'CUPS_SERVER=/x'
    // 'path/to/sora'.
    if (!options_.environment.empty() || !options_.unsetEnvironment.empty()) {
        std::string assignments = "env";
        for (const auto& name : options_.unsetEnvironment) assignments += " -u " + ShellQuote(name);
        for (const auto& [name, value] : options_.environment) {
            assignments += " " + ShellQuote(name + "=" + value);
        }
        program = assignments + " " + program;
    }
    const std::string command = watchdog + " cd " + ShellQuote(workDir_.string()) + " && " +
                                program + "; echo EXIT=$?; wait";
    std::vector<std::string> arguments = {"new-session", "-d", "-s", kSession};
    // Passes -x width and -y height as the size of the new session.
    for (const auto& size : {std::make_pair("-x", options_.width), {"-y", options_.height}}) {
        arguments.push_back(size.first);
        arguments.push_back(std::to_string(size.second));
    }
    // LC_ALL defaults to C.UTF-8 unless the options set their own value, as the C-locale test
    // does. The variables also go to the session with -e.
    std::map<std::string, std::string> environment = {{"LC_ALL", "C.UTF-8"}};
    for (const auto& [name, value] : options_.environment) environment[name] = value;
    for (const auto& [name, value] : environment) {
        arguments.push_back("-e");
        arguments.push_back(name + "=" + value);
    }
    arguments.push_back(command);
    // started_ stays false when the session fails, so the destructor sends no kill-server.
    if (Tmux(arguments).exitCode != 0) throw std::runtime_error("tmux new-session failed");
    started_ = true;
}

void TmuxDriver::SendKey(const std::string& key) {
    Tmux({"send-keys", "-t", kSession, key});
    if (key == "Escape") {
        std::this_thread::sleep_for(kEscapePause);
    } else if (key.rfind("M-", 0) == 0) {
        std::this_thread::sleep_for(kAltKeyPause);
    }
}

void TmuxDriver::SendKeys(const std::vector<std::string>& keys) {
    for (const auto& key : keys) SendKey(key);
}

// -l sends the text literally, so a word such as "exit" or "Enter" is typed and not read as a key
// name.
void TmuxDriver::Type(const std::string& text) { Tmux({"send-keys", "-t", kSession, "-l", text}); }

// Sends an SGR mouse press ending in "M", then a release ending in "m". Button 0 at column 5, row
// 3 gives ESC[<0;5;3M and then ESC[<0;5;3m, passed as raw bytes with -H.
void TmuxDriver::Click(int column, int row, Button button) {
    const std::string cell = std::to_string(static_cast<int>(button)) + ";" +
                             std::to_string(column) + ";" + std::to_string(row);
    for (const char* end : {"M", "m"}) {
        std::vector<std::string> arguments = {"send-keys", "-t", kSession, "-H"};
        for (auto& byte : HexBytes("\033[<" + cell + end)) arguments.push_back(std::move(byte));
        Tmux(arguments);
    }
}

void TmuxDriver::Resize(int width, int height) {
    Tmux({"resize-window", "-t", kSession, "-x", std::to_string(width), "-y",
          std::to_string(height)});
}

std::string TmuxDriver::Screen() const {
    return Tmux({"capture-pane", "-p", "-t", kSession}).output;
}

std::vector<std::string> TmuxDriver::Lines() const {
    std::vector<std::string> lines;
    std::istringstream screen(Screen());
    for (std::string line; std::getline(screen, line);) lines.push_back(line);
    return lines;
}

std::string TmuxDriver::Line(int row) const {
    const auto lines = Lines();
    // Rows count from 1; a row outside the captured lines gives an empty string.
    if (row < 1 || row > static_cast<int>(lines.size())) return {};
    return lines[static_cast<std::size_t>(row - 1)];
}

// -e keeps the escape sequences for colours and attributes in the captured text.
std::string TmuxDriver::ScreenWithAttributes() const {
    return Tmux({"capture-pane", "-p", "-e", "-t", kSession}).output;
}

// The condition is checked at least once, even with a zero timeout, and then every kPollInterval
// until the deadline passes.
bool TmuxDriver::WaitUntil(const std::function<bool(const std::string&)>& condition,
                           std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition(Screen())) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool TmuxDriver::WaitFor(const std::string& text, std::chrono::milliseconds timeout) const {
    return WaitUntil(
        [&text](const std::string& screen) { return screen.find(text) != std::string::npos; },
        timeout);
}

bool TmuxDriver::WaitUntilGone(const std::string& text, std::chrono::milliseconds timeout) const {
    return WaitUntil(
        [&text](const std::string& screen) { return screen.find(text) == std::string::npos; },
        timeout);
}

// A missing file reads as an empty string, so the condition sees "" until the program writes it.
bool TmuxDriver::WaitForFile(const std::string& name,
                             const std::function<bool(const std::string&)>& condition,
                             std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition(ReadFile(name))) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
}

// atoi reads the digits after the first "EXIT=" on the screen, so "EXIT=143" gives 143. nullopt
// means the marker never showed.
std::optional<int> TmuxDriver::WaitForExit(std::chrono::milliseconds timeout) const {
    if (!WaitFor("EXIT=", timeout)) return std::nullopt;
    const std::string screen = Screen();
    return std::atoi(screen.c_str() + screen.find("EXIT=") + 5);
}

std::string TmuxDriver::PaneFormat(const std::string& format) const {
    // Strips the trailing line break, so "0 1 0\n" compares equal to "0 1 0".
    std::string value = Tmux({"display-message", "-p", "-t", kSession, format}).output;
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
    return value;
}

// The pane's shell also has the watchdog subshell as a child. Matching the exe against the
// canonical binary paths skips it. 0 means no matching child, for example after the program has
// ended.
int TmuxDriver::ProgramPid() const {
    // The pane runs a shell; the program is its child while it runs.
    const std::string shell = PaneFormat("#{pane_pid}");
    std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
    // A wrapper script may have been started in its place and exec'd it.
    std::error_code error;
    const fs::path binaries[] = {fs::canonical(options_.binary, error),
                                 fs::canonical(SORA_BINARY, error)};
    for (int pid = 0; children >> pid;) {
        const fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
        if (exe == binaries[0] || exe == binaries[1]) return pid;
    }
    return 0;
}

bool TmuxDriver::FileExists(const std::string& name) const { return fs::exists(workDir_ / name); }

// A missing or unreadable file gives an empty string.
std::string TmuxDriver::ReadFile(const std::string& name) const {
    std::ifstream file(workDir_ / name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace sora::e2e
