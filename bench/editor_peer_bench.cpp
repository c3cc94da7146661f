// Whole editors in a terminal, measured alike through a pseudo-terminal with a terminal
// emulation: open to the first full screen, the jump to the end, a jump to a line, a typed
// character at line 1,000,000 until the screen shows it (and how many bytes the editor
// sent for it), saving, and the peak memory. nano and vim are the yardstick; our program
// joins through the same hook (SoraUnderTest) and is reported as not measurable while it
// has no editor window to open. "--ours FILE" reads the editor model's figures (written
// by editor_model_bench) and prints their ratio to the better peer.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_files.h"
#include "pty_terminal.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using sora::bench::LineMarker;
using sora::bench::Median;
using sora::bench::MillisecondsSince;
using sora::bench::PtyTerminal;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr std::size_t kTypingLine = 1000000;
constexpr int kTypedKeys = 15;
const char* const kTerm = "xterm-256color";

// How an editor is started, how a file is opened in it and how it is driven. The file is
// always called fileName in the editor's working directory.
struct EditorUnderTest {
    std::string name;
    std::vector<std::string> commandLine;
    std::string fileName;
    // Files the program needs beside it in its working directory.
    std::string dataDir;
    // Keys that open the file once the program shows readyText, in pieces sent a moment
    // apart (none: the command line opens it).
    std::string readyText;
    std::vector<std::string> openKeys;
    std::string startKeys;
    std::string endKeys;
    // Pieces sent a moment apart; the time runs from the last. Empty: cannot jump.
    std::function<std::vector<std::string>(std::size_t line)> goToLineKeys;
    std::string beforeTyping;  // e.g. vim's insert mode
    std::string saveKeys;
    std::string savedText;  // shown when saved; empty: the file on disk changes
    std::string quitKeys;
};

EditorUnderTest Nano() {
    EditorUnderTest e;
    e.name = "nano";
    e.commandLine = {"nano", "-I", "bench.txt"};
    e.fileName = "bench.txt";
    e.startKeys = "\x1b\\";  // Alt+\ : first line
    e.endKeys = "\x1b/";     // Alt+/ : last line
    e.goToLineKeys = [](std::size_t line) {
        return std::vector<std::string>{"\x1f" + std::to_string(line), "\r"};
    };
    e.saveKeys = "\x13";  // Ctrl+S
    e.savedText = "Wrote";
    e.quitKeys = "\x18n";
    return e;
}

EditorUnderTest Vim() {
    EditorUnderTest e;
    e.name = "vim";
    e.commandLine = {
        "vim",      "-N", "-u", "NONE", "-i", "NONE", "-n", "--cmd", "set ttimeout ttimeoutlen=10",
        "bench.txt"};
    e.fileName = "bench.txt";
    e.startKeys = "gg";
    e.endKeys = "G";
    e.goToLineKeys = [](std::size_t line) {
        return std::vector<std::string>{":" + std::to_string(line), "\r"};
    };
    e.beforeTyping = "i";
    e.saveKeys = "\x1b:w\r";
    e.savedText = "written";
    e.quitKeys = "\x1b:q!\r";
    return e;
}

// Our program: it opens "info.txt" from its working directory on Alt+I once its about
// box is closed with Enter.
EditorUnderTest SoraUnderTest(const std::vector<std::string>& commandLine,
                              const std::vector<std::string>& openKeys) {
    EditorUnderTest e;
    e.name = "sora";
    e.commandLine = commandLine;
    e.fileName = "info.txt";
    e.dataDir = SORA_DATA_DIR;
    e.readyText = "Hilfe zu jedem Menüpunkt und Eingabefeld: F1";
    e.openKeys = openKeys;
    e.endKeys = "\x1b[1;5F";  // Ctrl+End
    e.goToLineKeys = [](std::size_t line) {
        // Ctrl+G asks for the line; the number replaces the empty input, Enter jumps.
        return std::vector<std::string>{"\x07", std::to_string(line), "\r"};
    };
    e.saveKeys = "\x1b[18;5~";  // Ctrl+F7
    e.quitKeys = "\x1bx";       // Alt+X
    return e;
}

// The editor view alone on the toolkit (editor_view_host), until our program opens files
// in editor windows.
EditorUnderTest ViewHost() {
    EditorUnderTest e;
    e.name = "view";
    e.commandLine = {EDITOR_VIEW_HOST, "bench.txt"};
    e.fileName = "bench.txt";
    e.startKeys = "\x1b[1;5H";  // Ctrl+Home
    e.endKeys = "\x1b[1;5F";    // Ctrl+End
    e.goToLineKeys = [](std::size_t line) {
        return std::vector<std::string>{"\x07", std::to_string(line), "\r"};
    };
    e.saveKeys = "\x1bOQ";  // F2
    e.savedText = "Gespeichert";
    e.quitKeys = "\x11";  // Ctrl+Q
    return e;
}

struct Result {
    std::optional<double> openMs, endMs, gotoMs, typeMs, typeBytes, saveMs, peakMb;
    std::size_t typingLine = 0;
    std::string note;
};

bool Shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

struct FileStamp {
    ino_t inode = 0;
    timespec mtime{};
    bool operator!=(const FileStamp& other) const {
        return inode != other.inode || mtime.tv_sec != other.mtime.tv_sec ||
               mtime.tv_nsec != other.mtime.tv_nsec;
    }
};

FileStamp StampOf(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return {info.st_ino, info.st_mtim};
}

Result MeasureRun(const EditorUnderTest& editor, const fs::path& runDir, std::size_t lines) {
    Result result;
    const std::string firstScreen = LineMarker(1);
    const std::string deepOnScreen = LineMarker(std::min<std::size_t>(lines, 20));
    PtyTerminal terminal(kRows, kColumns);
    auto start = Clock::now();
    if (!terminal.Start(editor.commandLine, kTerm, runDir.string())) {
        result.note = "could not start";
        return result;
    }
    if (!editor.openKeys.empty()) {
        if (!terminal.WaitFor([&](const std::string& s) { return Shows(s, editor.readyText); },
                              10s)) {
            result.note = "did not start; its screen:\n" + terminal.Screen();
            return result;
        }
        for (std::size_t i = 0; i < editor.openKeys.size(); ++i) {
            terminal.Drain(150ms, 1s);
            start = Clock::now();
            terminal.Send(editor.openKeys[i]);
        }
    }
    const auto fullScreen = [&](const std::string& s) {
        return Shows(s, firstScreen) && Shows(s, deepOnScreen);
    };
    // A program that first needs keys to open the file shows it quickly or not at all.
    if (!terminal.WaitFor(fullScreen, editor.openKeys.empty() ? 60s : 15s)) {
        result.note = "no editor window showed the file";
        return result;
    }
    result.openMs = MillisecondsSince(start);
    terminal.Drain(200ms, 5s);

    // Ctrl+End (or the editor's own key for it) from the first line, a few times.
    const std::string lastMarker = LineMarker(lines);
    std::vector<double> endTimes;
    for (int i = 0; i < 5; ++i) {
        if (i > 0) {
            terminal.Send(editor.startKeys);
            terminal.WaitFor([&](const std::string& s) { return Shows(s, firstScreen); }, 10s);
            terminal.Drain(50ms, 2s);
        }
        start = Clock::now();
        terminal.Send(editor.endKeys);
        if (!terminal.WaitFor([&](const std::string& s) { return Shows(s, lastMarker); }, 10s)) {
            break;
        }
        endTimes.push_back(MillisecondsSince(start));
        terminal.Drain(50ms, 2s);
    }
    if (!endTimes.empty()) result.endMs = Median(endTimes);

    result.typingLine = lines;
    if (editor.goToLineKeys) {
        result.typingLine = lines > kTypingLine ? kTypingLine : lines / 2;
        const std::string marker = LineMarker(result.typingLine);
        const auto pieces = editor.goToLineKeys(result.typingLine);
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            terminal.Send(pieces[i]);
            terminal.Drain(50ms, 1s);
        }
        start = Clock::now();
        terminal.Send(pieces.back());
        // The line is there once the screen shows it and the editor has gone quiet.
        if (terminal.WaitFor([&](const std::string& s) { return Shows(s, marker); }, 10s)) {
            result.gotoMs = MillisecondsSince(start);
        } else if (std::getenv("BENCH_SCREENS")) {
            std::fprintf(stderr, "%s: no line %zu after the jump:\n%s", editor.name.c_str(),
                         result.typingLine, terminal.Screen().c_str());
        }
        terminal.Drain(100ms, 2s);
    } else {
        terminal.Send("\x1b[H");  // Home: the start of the last line
        terminal.Drain(100ms, 2s);
    }

    if (!editor.beforeTyping.empty()) {
        terminal.Send(editor.beforeTyping);
        terminal.Drain(100ms, 2s);
    }
    const std::string marker = LineMarker(result.typingLine);
    std::vector<double> typeTimes;
    std::vector<double> typeBytes;
    for (int key = 1; key <= kTypedKeys; ++key) {
        const std::string expected = std::string(static_cast<std::size_t>(key), 'x') + marker;
        terminal.ResetByteCount();
        start = Clock::now();
        terminal.Send("x");
        if (!terminal.WaitFor([&](const std::string& s) { return Shows(s, expected); }, 5s)) {
            break;
        }
        typeTimes.push_back(MillisecondsSince(start));
        terminal.Drain(30ms, 1s);
        typeBytes.push_back(static_cast<double>(terminal.ByteCount()));
    }
    if (!typeTimes.empty()) {
        result.typeMs = Median(typeTimes);
        result.typeBytes = Median(typeBytes);
    }

    const fs::path file = runDir / editor.fileName;
    const FileStamp before = StampOf(file);
    start = Clock::now();
    terminal.Send(editor.saveKeys);
    const bool saved =
        editor.savedText.empty()
            ? terminal.WaitFor([&](const std::string&) { return StampOf(file) != before; }, 60s)
            : terminal.WaitFor([&](const std::string& s) { return Shows(s, editor.savedText); },
                               60s);
    if (saved) result.saveMs = MillisecondsSince(start);
    terminal.Drain(100ms, 2s);

    result.peakMb = static_cast<double>(terminal.PeakResidentKb()) / 1024.0;
    terminal.Send(editor.quitKeys);
    for (int i = 0; i < 100 && terminal.Running(); ++i) terminal.Drain(10ms, 30ms);
    terminal.Stop();
    return result;
}

// Medians over the runs of every figure that was measured.
Result MedianOf(const std::vector<Result>& runs) {
    Result median;
    const auto take = [&runs](std::optional<double> Result::*field) -> std::optional<double> {
        std::vector<double> values;
        for (const auto& run : runs) {
            if (run.*field) values.push_back(*(run.*field));
        }
        if (values.empty()) return std::nullopt;
        return Median(values);
    };
    median.openMs = take(&Result::openMs);
    median.endMs = take(&Result::endMs);
    median.gotoMs = take(&Result::gotoMs);
    median.typeMs = take(&Result::typeMs);
    median.typeBytes = take(&Result::typeBytes);
    median.saveMs = take(&Result::saveMs);
    median.peakMb = take(&Result::peakMb);
    if (!runs.empty()) {
        median.typingLine = runs.front().typingLine;
        median.note = runs.front().note;
    }
    return median;
}

std::string Figure(const std::optional<double>& value, const char* format) {
    if (!value) return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

bool Installed(const std::string& program) {
    const std::string command = "command -v " + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The editor model's figures by file label: open, end, goto, type, save, peak.
std::map<std::string, std::vector<double>> ReadOurFigures(const std::string& path) {
    std::map<std::string, std::vector<double>> figures;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::stringstream fields(line);
        std::string label;
        std::getline(fields, label, '|');
        std::vector<double> values;
        for (std::string value; std::getline(fields, value, '|');)
            values.push_back(std::stod(value));
        if (values.size() == 6) figures[label] = values;
    }
    return figures;
}

// Prints ours against the better peer, figure by figure (open, end, goto, type, save, peak
// memory; a missing figure is negative).
void PrintRatios(const std::string& what, const std::vector<double>& ours,
                 const std::vector<Result>& peers, double fileMb) {
    const auto best = [&peers](std::optional<double> Result::*field) -> std::optional<double> {
        std::optional<double> value;
        for (const auto& peer : peers) {
            if (peer.*field && (!value || *(peer.*field) < *value)) value = *(peer.*field);
        }
        return value;
    };
    std::optional<double> Result::*const fields[] = {&Result::openMs, &Result::endMs,
                                                     &Result::gotoMs, &Result::typeMs,
                                                     &Result::saveMs, &Result::peakMb};
    const char* names[] = {"open ms", "end ms", "goto ms", "type ms", "save ms", "peak MB"};
    std::printf("  %s against the better peer (ours / best; below 1 is better):\n", what.c_str());
    for (std::size_t i = 0; i < 6; ++i) {
        const auto peer = best(fields[i]);
        if (ours[i] < 0) {
            std::printf("    %-8s not measured\n", names[i]);
        } else if (!peer || *peer <= 0) {
            std::printf("    %-8s ours %10.3f  no peer figure\n", names[i], ours[i]);
        } else {
            std::printf("    %-8s ours %10.3f  best peer %10.3f  ratio %6.3f\n", names[i], ours[i],
                        *peer, ours[i] / *peer);
        }
    }
    if (ours[5] > 0) std::printf("    peak memory %.2f x the file size\n", ours[5] / fileMb);
}

std::vector<double> FiguresOf(const Result& r) {
    const auto value = [](const std::optional<double>& v) { return v ? *v : -1.0; };
    return {value(r.openMs), value(r.endMs),  value(r.gotoMs),
            value(r.typeMs), value(r.saveMs), value(r.peakMb)};
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string oursPath;
    int runs = 3;
    std::string only;  // one editor by name
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--ours") == 0) oursPath = argv[i + 1];
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    }
    std::vector<EditorUnderTest> editors;
    for (auto editor : {Nano(), Vim()}) {
        if (Installed(editor.commandLine.front())) {
            editors.push_back(editor);
        } else {
            std::printf("%s is not installed: left out\n", editor.name.c_str());
        }
    }
    editors.push_back(ViewHost());
    editors.push_back(SoraUnderTest({SORA_BINARY}, {"\r", "\x1bi"}));
    const auto ours =
        oursPath.empty() ? std::map<std::string, std::vector<double>>{} : ReadOurFigures(oursPath);

    if (!only.empty()) {
        editors.erase(std::remove_if(editors.begin(), editors.end(),
                                     [&only](const EditorUnderTest& e) { return e.name != only; }),
                      editors.end());
    }
    sora::bench::TempBenchDir dir;
    if (dir.path().empty()) return 1;
    const fs::path source = dir.path() / "source.txt";
    std::printf("Editors in a %dx%d terminal (TERM=%s), medians of %d runs:\n", kColumns, kRows,
                kTerm, runs);
    std::printf("%-6s %-7s %9s %8s %8s %9s %7s %9s %8s\n", "editor", "file", "open ms", "end ms",
                "goto ms", "type ms", "bytes", "save ms", "peak MB");
    for (const auto& size : sora::bench::BenchFileSizes()) {
        sora::bench::GenerateTextFile(source, size.bytes);
        const std::size_t lines = sora::bench::GeneratedLines(size.bytes);
        std::vector<Result> peers;
        std::vector<std::pair<std::string, Result>> ourRuns;
        for (const auto& editor : editors) {
            std::vector<Result> results;
            for (int run = 0; run < runs; ++run) {
                const fs::path runDir = dir.path() / (editor.name + std::to_string(run));
                fs::create_directories(runDir);
                if (!editor.dataDir.empty()) {
                    for (const auto& entry : fs::directory_iterator(editor.dataDir)) {
                        if (entry.is_regular_file())
                            fs::copy_file(entry, runDir / entry.path().filename());
                    }
                }
                fs::copy_file(source, runDir / editor.fileName,
                              fs::copy_options::overwrite_existing);
                // The copy is on disk before the editor starts: otherwise its write-back
                // runs during the measured save, and the sooner an editor gets there the
                // more of it the save waits for.
                ::sync();
                results.push_back(MeasureRun(editor, runDir, lines));
                std::error_code ignored;
                fs::remove_all(runDir, ignored);
                if (!results.back().openMs) break;  // it will not open the next time either
            }
            const Result r = MedianOf(results);
            std::printf("%-6s %-7s %9s %8s %8s %9s %7s %9s %8s", editor.name.c_str(), size.label,
                        Figure(r.openMs, "%.1f").c_str(), Figure(r.endMs, "%.2f").c_str(),
                        Figure(r.gotoMs, "%.2f").c_str(), Figure(r.typeMs, "%.3f").c_str(),
                        Figure(r.typeBytes, "%.0f").c_str(), Figure(r.saveMs, "%.1f").c_str(),
                        Figure(r.peakMb, "%.1f").c_str());
            if (r.openMs) {
                std::printf("   (typing at line %zu)\n", r.typingLine);
            } else {
                std::printf("   (%s)\n", r.note.c_str());
            }
            if (editor.name == "nano" || editor.name == "vim") {
                peers.push_back(r);
            } else if (r.openMs) {
                ourRuns.emplace_back(editor.name, r);
            }
        }
        const auto found = ours.find(size.label);
        if (found != ours.end()) {
            PrintRatios(std::string(size.label) + ", editor model", found->second, peers,
                        static_cast<double>(size.bytes) / (1 << 20));
        }
        for (const auto& [name, result] : ourRuns) {
            PrintRatios(std::string(size.label) + ", " + name + " in the terminal",
                        FiguresOf(result), peers, static_cast<double>(size.bytes) / (1 << 20));
        }
    }
    return 0;
}
