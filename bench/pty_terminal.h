#pragma once
// A program on a pseudo-terminal whose output goes into a real terminal emulation, so a
// benchmark can read the screen as a user would see it and the program gets answers to
// its queries (device attributes, cursor position reports) as from a real terminal.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace sora::bench {

class PtyTerminal {
  public:
    PtyTerminal(int rows, int columns);
    ~PtyTerminal();
    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    // Starts argv[0] (searched in PATH) in workDir with TERM set to term. False when the
    // pseudo-terminal or the process could not be made.
    bool Start(const std::vector<std::string>& argv, const std::string& term,
               const std::string& workDir);
    // Sends keys (raw bytes, as a terminal sends them).
    void Send(std::string_view bytes);
    // Reads the program's output until done(screen) holds or the time is up; the screen
    // is checked after every piece of output. True when done held.
    bool WaitFor(const std::function<bool(const std::string& screen)>& done,
                 std::chrono::milliseconds timeout);
    // Reads output until none came for quiet (or the time is up).
    void Drain(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
    // The screen's text, rows joined by "\n", trailing blanks cut.
    std::string Screen() const;
    // Where the terminal's cursor stands: row and column, 0-based.
    std::pair<int, int> Cursor() const;
    // Output bytes received since the last ResetByteCount.
    std::size_t ByteCount() const { return bytes_; }
    void ResetByteCount() { bytes_ = 0; }

    pid_t Pid() const { return pid_; }
    // The program's peak resident memory so far (VmHWM), in KiB; 0 once it has ended.
    long PeakResidentKb() const;
    bool Running();
    // Ends the program: SIGTERM, then SIGKILL after a grace time.
    void Stop();

  private:
    bool ReadOnce(int timeoutMs);
    static void OnTerminalOutput(const char* bytes, std::size_t length, void* self);

    int rows_;
    int columns_;
    int master_ = -1;
    pid_t pid_ = -1;
    VTerm* vterm_ = nullptr;
    VTermScreen* screen_ = nullptr;
    std::size_t bytes_ = 0;
};

}  // namespace sora::bench
