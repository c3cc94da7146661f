#pragma once
// Drives the real program in a terminal: a tmux server on a private socket, one session of
// 80 x 25 cells, the program started in a fresh working directory that holds copies of the
// shipped data files. Keys go in as fast as a user types; a test waits for what a key does
// on the screen (or in a file) with a deadline, never a fixed sleep. To show that a key did
// nothing, a test sends a harmless key after it and waits for that key's effect: the
// program reads its keys in order. Every tmux call has a time limit, and the private tmux
// server goes with the driver, or with the test process if that is killed.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sora::e2e {

using namespace std::chrono_literals;

struct DriverOptions {
    // Shipped data files (by name) that are not copied into the working directory.
    std::vector<std::string> omitDataFiles;
    // Files written into the working directory after the copy: name -> content. A shipped
    // file of that name is replaced.
    std::map<std::string, std::string> files;
    // Environment of the program, on top of the test's own, and what it must not have.
    std::map<std::string, std::string> environment;
    std::vector<std::string> unsetEnvironment;
    int width = 80;
    int height = 25;
    std::string binary = SORA_BINARY;
    std::string dataDir = SORA_DATA_DIR;
};

class TmuxDriver {
  public:
    enum class Button { Left = 0, Middle = 1, Right = 2 };

    explicit TmuxDriver(DriverOptions options = {});
    ~TmuxDriver();
    TmuxDriver(const TmuxDriver&) = delete;
    TmuxDriver& operator=(const TmuxDriver&) = delete;

    // Starts the program; the shell that ran it then prints "EXIT=<code>" and stays.
    void Start();

    // One key by its tmux name ("Enter", "Escape", "M-x", "F10", "S-F7", "C-F5", "BSpace").
    // Only after Escape and Alt keys comes a pause, so that the next key is not read as
    // part of their sequence.
    void SendKey(const std::string& key);
    void SendKeys(const std::vector<std::string>& keys);
    // Text typed literally.
    void Type(const std::string& text);
    // A press and release of a mouse button at a screen cell (1-based), as the terminal
    // reports it in the SGR mouse protocol.
    void Click(int column, int row, Button button = Button::Left);
    // The terminal changes its size, as when the user resizes its window.
    void Resize(int width, int height);

    // The screen as plain text, one line per row (UTF-8).
    std::string Screen() const;
    std::vector<std::string> Lines() const;
    // Row 1 is the top row; empty when there is no such row.
    std::string Line(int row) const;
    // The screen with its colours and attributes as escape sequences.
    std::string ScreenWithAttributes() const;

    // Polls the screen until it holds text / satisfies condition; false at the deadline.
    bool WaitFor(const std::string& text, std::chrono::milliseconds timeout = 5s) const;
    bool WaitUntil(const std::function<bool(const std::string& screen)>& condition,
                   std::chrono::milliseconds timeout = 5s) const;
    bool WaitUntilGone(const std::string& text, std::chrono::milliseconds timeout = 5s) const;
    // Polls a file of the working directory until its bytes satisfy condition.
    bool WaitForFile(const std::string& name,
                     const std::function<bool(const std::string& bytes)>& condition,
                     std::chrono::milliseconds timeout = 5s) const;

    // The program's exit code once it has ended; nullopt when it still runs at the deadline.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout = 5s) const;

    // A tmux format of the pane, e.g. "#{alternate_on}".
    std::string PaneFormat(const std::string& format) const;
    // The process id of the program (options' binary or SORA_BINARY); 0 when it does not
    // run.
    int ProgramPid() const;

    const std::filesystem::path& WorkDir() const { return workDir_; }
    bool FileExists(const std::string& name) const;
    // The bytes of a file in the working directory; empty when it cannot be read.
    std::string ReadFile(const std::string& name) const;

  private:
    struct Result {
        int exitCode = -1;
        std::string output;
    };
    Result Tmux(std::vector<std::string> arguments) const;

    DriverOptions options_;
    std::filesystem::path workDir_;
    std::string socket_;
    bool started_ = false;
};

}  // namespace sora::e2e
