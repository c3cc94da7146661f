// How fast the program answers, measured as a user meets it in a terminal (a pseudo-terminal
// with a terminal emulation that answers the program's queries), beside a minimal program on
// the toolkit alone in the same run: the time from the process start to the first complete
// screen, the time from a key to the screen that shows its effect for each kind of key, and
// the processor time used while the program waits for the user.
//
// Options: --runs N (default 5), --keys N per kind and run (default 10), --term TERM
// (default xterm-256color), --sora PATH and --toolkit PATH (the programs to measure).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pty_terminal.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using sora::bench::PtyTerminal;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 25;
constexpr int kColumns = 80;

// The keys as xterm sends them with the keypad in application mode, as the toolkit sets it.
constexpr const char* kAltB =
    "\x1b"
    "b";
constexpr const char* kEsc = "\x1b";
constexpr const char* kHome = "\x1bOH";
constexpr const char* kEnd = "\x1bOF";
constexpr const char* kLeft = "\x1bOD";
constexpr const char* kRight = "\x1bOC";
constexpr const char* kBackspace = "\x7f";

// The kinds of key in the order they are printed.
const char* const kKinds[] = {"typed character",      "Backspace",
                              "Left/Right",           "Home/End",
                              "Alt+B (opens a menu)", "Esc (closes the menu)"};

struct Figures {
    std::vector<double> startMs;
    std::map<std::string, std::vector<double>> keyMs;
    std::vector<double> idleCpuPercent;
    std::vector<double> idleBytesPerSecond;  // the clock's output
    int failures = 0;
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The screen as a key's effect is judged: its text and the cursor, without the clock at
// the end of the top row, which changes by itself.
std::string View(const PtyTerminal& terminal) {
    std::string screen = terminal.Screen();
    const std::size_t lineEnd = screen.find('\n');
    if (lineEnd != std::string::npos && lineEnd >= 8) {
        const std::string tail = screen.substr(lineEnd - 8, 8);
        if (tail.size() == 8 && tail[2] == ':' && tail[5] == ':') screen.erase(lineEnd - 8, 8);
    }
    const auto [row, column] = terminal.Cursor();
    return screen + "@" + std::to_string(row) + "," + std::to_string(column);
}

// The processor time the process has used so far, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command name, which is in parentheses.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14 || i == 15) ticks += std::atof(field.c_str());
        if (i == 15) break;
    }
    return ticks / double(::sysconf(_SC_CLK_TCK));
}

class Session {
  public:
    explicit Session(Figures& figures) : figures_(figures), terminal_(kRows, kColumns) {}

    bool Start(const std::vector<std::string>& argv, const std::string& term,
               const std::string& workDir, const std::function<bool(const std::string&)>& ready) {
        const auto start = Clock::now();
        if (!terminal_.Start(argv, term, workDir) || !terminal_.WaitFor(ready, 10s)) {
            ++figures_.failures;
            return false;
        }
        figures_.startMs.push_back(MsSince(start));
        return true;
    }

    void MeasureIdle(std::chrono::milliseconds span) {
        terminal_.Drain(200ms, 2s);
        const double before = CpuSeconds(terminal_.Pid());
        terminal_.ResetByteCount();
        const auto start = Clock::now();
        terminal_.Drain(span, span);
        const double seconds = MsSince(start) / 1000.0;
        figures_.idleCpuPercent.push_back(100.0 * (CpuSeconds(terminal_.Pid()) - before) / seconds);
        figures_.idleBytesPerSecond.push_back(double(terminal_.ByteCount()) / seconds);
    }

    // Sends a key and notes the time until the screen shows all of its effect. Keys come as a user
    // types them, with a pause of 150 to 250 ms before each, at a random point of whatever
    // cycle the program waits in.
    bool TimeKey(const char* kind, const std::string& bytes) {
        const auto pause = std::chrono::milliseconds(150 + std::rand() % 100);
        terminal_.Drain(pause, pause);
        const std::string before = View(terminal_);
        const auto start = Clock::now();
        terminal_.Send(bytes);
        const bool shown =
            terminal_.WaitFor([&](const std::string&) { return View(terminal_) != before; }, 2s);
        if (!Expect(shown, kind)) return false;
        // The update is complete when nothing more changes for longer than the toolkit's
        // own wait for input (100 ms): a second drawing sent later counts.
        double doneMs = MsSince(start);
        for (std::string last = View(terminal_);
             terminal_.WaitFor([&](const std::string&) { return View(terminal_) != last; }, 120ms);
             last = View(terminal_)) {
            doneMs = MsSince(start);
        }
        figures_.keyMs[kind].push_back(doneMs);
        return true;
    }

    void Send(const std::string& bytes) { terminal_.Send(bytes); }
    // Lets the screen come to rest before the next step of the set-up.
    void Settle() { terminal_.Drain(200ms, 2s); }

    bool WaitFor(const std::string& text) {
        return Expect(terminal_.WaitFor(
            [&](const std::string& screen) { return screen.find(text) != std::string::npos; }, 5s));
    }
    bool WaitUntilGone(const std::string& text) {
        return Expect(terminal_.WaitFor(
            [&](const std::string& screen) { return screen.find(text) == std::string::npos; }, 5s));
    }

  private:
    bool Expect(bool met, const char* after = "the last key") {
        if (!met) {
            ++figures_.failures;
            std::fprintf(stderr, "the screen did not show the effect of %s:\n%s\n", after,
                         terminal_.Screen().c_str());
        }
        return met;
    }

    Figures& figures_;
    PtyTerminal terminal_;
};

// The keys every program gets, in a focused input line that holds a text wider than itself.
void MeasureInputKeys(Session& session, int keys) {
    for (int i = 0; i < keys; ++i) {
        session.TimeKey("typed character", "7");
        session.TimeKey("Backspace", kBackspace);
    }
    for (int i = 0; i < keys; ++i) {
        session.TimeKey("Home/End", kHome);
        session.TimeKey("Home/End", kEnd);
    }
    for (int i = 0; i < keys; ++i) {
        session.TimeKey("Left/Right", kLeft);
        session.TimeKey("Left/Right", kRight);
    }
}

void MeasureMenuKeys(Session& session, int keys) {
    for (int i = 0; i < keys; ++i) {
        session.TimeKey("Alt+B (opens a menu)", kAltB);
        session.TimeKey("Esc (closes the menu)", kEsc);
    }
}

void MeasureSora(const std::string& binary, const std::string& term, const fs::path& workDir,
                 int keys, Figures& figures) {
    Session session(figures);
    const auto ready = [](const std::string& screen) {
        return screen.find("Hilfe zu jedem Menüpunkt") != std::string::npos &&
               screen.find("F10 Menü") != std::string::npos &&
               screen.find("Bearbeitung") != std::string::npos;
    };
    if (!session.Start({binary}, term, workDir.string(), ready)) return;
    session.MeasureIdle(3s);
    session.Send("\r");
    if (!session.WaitUntilGone("Hilfe zu jedem Menüpunkt")) return;
    MeasureMenuKeys(session, keys);
    // The first field of a calculation dialog, with a result-sized number in it.
    session.Send(kAltB);
    if (!session.WaitFor("Sicherheitsabstand Vfg306/97")) return;
    session.Settle();
    session.Send("i");
    if (!session.WaitFor("Betriebsfrequenz")) return;
    session.Send("3471126.365");
    MeasureInputKeys(session, keys);
}

void MeasureToolkit(const std::string& binary, const std::string& term, const fs::path& workDir,
                    int keys, Figures& figures) {
    Session session(figures);
    const auto ready = [](const std::string& screen) {
        return screen.find("Probe") != std::string::npos &&
               screen.find("Menü") != std::string::npos &&
               screen.find("Bearbeitung") != std::string::npos;
    };
    if (!session.Start({binary}, term, workDir.string(), ready)) return;
    session.MeasureIdle(3s);
    MeasureMenuKeys(session, keys);
    MeasureInputKeys(session, keys);
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Max(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double Percentile90(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() * 9 / 10];
}

std::string Cell(const std::vector<double>& values, const char* unit) {
    if (values.empty()) return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%7.1f %s (p90 %.1f, max %.1f)", Median(values), unit,
                  Percentile90(values), Max(values));
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 5;
    int keys = 10;
    std::string term = "xterm-256color";
    std::string sora = SORA_BINARY;
    std::string toolkit = TOOLKIT_MINIMAL;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--keys") keys = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--term") term = argv[i + 1];
        if (option == "--sora") sora = argv[i + 1];
        if (option == "--toolkit") toolkit = argv[i + 1];
    }
    std::string dir = (fs::temp_directory_path() / "sora-latency-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr) return 1;
    for (const auto& entry : fs::directory_iterator(SORA_DATA_DIR)) {
        if (entry.is_regular_file()) fs::copy_file(entry, fs::path(dir) / entry.path().filename());
    }

    Figures ours;
    Figures alone;
    for (int run = 0; run < runs; ++run) {
        MeasureSora(sora, term, dir, keys, ours);
        MeasureToolkit(toolkit, term, dir, keys, alone);
    }
    fs::remove_all(dir);

    std::printf(
        "Key to screen and start-up through a pseudo-terminal (TERM=%s), medians of %d "
        "runs, %d keys of each kind per run\n",
        term.c_str(), runs, keys);
    std::printf("%-28s %-36s %s\n", "", "sora", "toolkit alone");
    std::printf("%-28s %-36s %s\n", "start-up to first screen", Cell(ours.startMs, "ms").c_str(),
                Cell(alone.startMs, "ms").c_str());
    for (const char* kind : kKinds) {
        std::printf("%-28s %-36s %s\n", kind, Cell(ours.keyMs[kind], "ms").c_str(),
                    Cell(alone.keyMs[kind], "ms").c_str());
    }
    std::printf("%-28s %-36s %s\n", "idle CPU (3 s waiting)",
                Cell(ours.idleCpuPercent, "%").c_str(), Cell(alone.idleCpuPercent, "%").c_str());
    std::printf("%-28s %-36s %s\n", "idle output (bytes/s)",
                Cell(ours.idleBytesPerSecond, "B/s").c_str(),
                Cell(alone.idleBytesPerSecond, "B/s").c_str());
    if (ours.failures + alone.failures > 0) {
        std::printf("keys or starts without an effect on the screen: sora %d, toolkit alone %d\n",
                    ours.failures, alone.failures);
    }
    return ours.failures + alone.failures > 0 ? 1 : 0;
}
