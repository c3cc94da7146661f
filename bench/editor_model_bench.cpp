// The editor's own work on large files, without a terminal: reading a file to the first
// screen of display cells, Ctrl+End and a jump to a line with their screen, a typed
// character at line 1,000,000 with the cells of its line, saving with the flush to disk,
// and the peak memory. Each file size runs in its own process so the peaks stay apart.
// With "--figures FILE" the medians are also written there for the peer benchmark.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_files.h"
#include "ui/model/display_cells.h"
#include "ui/model/edit_file.h"
#include "ui/model/editor_model.h"

namespace {

using sora::bench::Median;
using sora::bench::MillisecondsSince;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kRows = 23;
constexpr std::size_t kColumns = 78;
constexpr std::size_t kTypingLine = 1000000;

// The display cells of the rows a window would show from line top: what the view computes
// before it hands them to the toolkit.
std::size_t ScreenCells(const sora::ui::EditorModel& model, std::size_t top) {
    const auto& buffer = model.Buffer();
    std::size_t cells = 0;
    std::u32string row;
    for (std::size_t line = top; line < top + kRows && line < buffer.LineCount(); ++line) {
        row.clear();
        std::size_t column = 0;
        for (std::size_t pos = buffer.LineStart(line), end = buffer.LineEnd(line);
             pos < end && column < kColumns;) {
            const char32_t ch = model.CharAt(pos, pos);
            sora::ui::AppendCells(row, ch, column, model.Controls());
            column += sora::ui::CellWidth(ch, column, model.Controls());
        }
        cells += row.size();
    }
    return cells;
}

std::size_t TopFor(const sora::ui::EditorModel& model) {
    const std::size_t line = model.CursorLine();
    return line >= kRows ? line - kRows + 1 : 0;
}

struct Figures {
    double openMs = 0;
    double endMs = 0;
    double gotoMs = 0;
    double typeMs = 0;
    double saveMs = 0;
    double peakMb = 0;
    std::size_t typingLine = 0;
};

// Runs the steps in order on one model, so each step starts where the last left off, and each
// timing includes computing the screen the step leaves behind.
Figures MeasureFile(const std::string& path, std::size_t bytes) {
    Figures figures;
    // Every screen's cell count is added here; being volatile, the work that produces it cannot be
    // dropped as unused.
    volatile std::size_t sink = 0;
    sora::ui::EditorModel model;
    auto start = Clock::now();
    // The open time covers the load and the first screen's cells together.
    const auto loaded = sora::ui::LoadTextFile(path, model.Buffer());
    sink = sink + ScreenCells(model, 0);
    figures.openMs = MillisecondsSince(start);
    // On a failed load only openMs is set; every other figure stays 0 and typingLine stays 0.
    if (!loaded.ok) {
        std::fprintf(stderr, "%s: %s %s\n", path.c_str(), loaded.message.at(0).c_str(),
                     loaded.message.at(1).c_str());
        return figures;
    }

    std::vector<double> times;
    // Each of the nine runs starts at the first line, so every jump crosses the whole file.
    for (int run = 0; run < 9; ++run) {
        model.MoveDocStart(false);
        start = Clock::now();
        model.MoveDocEnd(false);
        sink = sink + ScreenCells(model, TopFor(model)) + model.CursorColumn();
        times.push_back(MillisecondsSince(start));
    }
    figures.endMs = Median(times);

    const std::size_t lines = model.Buffer().LineCount();
    figures.typingLine = lines > kTypingLine ? kTypingLine : lines / 2;
    times.clear();
    for (int run = 0; run < 9; ++run) {
        model.MoveDocStart(false);
        start = Clock::now();
        // Lines are counted from 0 here, as in ScreenCells, so this reaches the line whose marker
        // reads typingLine.
        model.GoToLine(figures.typingLine - 1);
        // The screen is centred on the cursor, kRows / 2 = 11 rows above it.
        sink = sink + ScreenCells(model, model.CursorLine() - kRows / 2) + model.CursorColumn();
        times.push_back(MillisecondsSince(start));
    }
    figures.gotoMs = Median(times);

    times.clear();
    // The cursor is placed once; all 200 keys go to the same line, each timed with the cells from
    // the first line it changed.
    model.GoToLine(figures.typingLine - 1);
    for (int key = 0; key < 200; ++key) {
        start = Clock::now();
        model.Type("x");
        const auto damage = model.TakeDamage();
        sink = sink + ScreenCells(model, damage.firstLine) / kRows + model.CursorColumn();
        times.push_back(MillisecondsSince(start));
    }
    figures.typeMs = Median(times);

    times.clear();
    // Each of the three saves rewrites the generated file at the same path, in the format it was
    // loaded with.
    for (int run = 0; run < 3; ++run) {
        start = Clock::now();
        const auto saved = sora::ui::SaveTextFile(path, model.Buffer(), loaded.format);
        times.push_back(MillisecondsSince(start));
        if (!saved.ok) std::fprintf(stderr, "%s\n", saved.message.at(1).c_str());
    }
    figures.saveMs = Median(times);

    // ru_maxrss is the process's peak so far, which is why each file size is measured in its own
    // child process; divided by 1024 it is given in MB.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    figures.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    (void)bytes;
    return figures;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string figuresPath;
    // A value is taken only after "--figures"; a later "--figures" replaces an earlier one, and
    // one that ends the arguments is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--figures") == 0) figuresPath = argv[i + 1];
    }
    sora::bench::TempBenchDir dir;
    if (dir.path().empty()) return 1;
    std::FILE* figuresFile = figuresPath.empty() ? nullptr : std::fopen(figuresPath.c_str(), "w");

    std::printf("Editor model on generated files (%zu characters a line), medians:\n",
                sora::bench::kLineLength);
    std::printf("%-7s %9s %9s %9s %12s %9s %9s %7s\n", "file", "open ms", "end ms", "goto ms",
                "type ms", "save ms", "peak MB", "peak/size");
    for (const auto& size : sora::bench::BenchFileSizes()) {
        // Every size reuses the same path; generating the next file overwrites the last.
        const auto path = (dir.path() / "bench.txt").string();
        sora::bench::GenerateTextFile(path, size.bytes);
        int channel[2];
        if (::pipe(channel) != 0) return 1;
        // The child measures and sends one line of seven fields through the pipe; _exit leaves
        // without running destructors, so the child does not remove the directory the parent still
        // uses.
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            const Figures f = MeasureFile(path, size.bytes);
            char line[256];
            const int length =
                std::snprintf(line, sizeof line, "%f %f %f %f %f %f %zu", f.openMs, f.endMs,
                              f.gotoMs, f.typeMs, f.saveMs, f.peakMb, f.typingLine);
            if (::write(channel[1], line, static_cast<std::size_t>(length)) < 0) ::_exit(1);
            ::_exit(0);
        }
        ::close(channel[1]);
        // The buffer is zeroed and read leaves room for one byte, so sscanf always sees a
        // terminated string.
        char line[256] = {};
        const ssize_t got = ::read(channel[0], line, sizeof line - 1);
        ::close(channel[0]);
        ::waitpid(child, nullptr, 0);
        Figures f;
        // No bytes or fewer than seven parsed fields print "failed", and nothing is written to the
        // figures file.
        if (got <= 0 ||
            std::sscanf(line, "%lf %lf %lf %lf %lf %lf %zu", &f.openMs, &f.endMs, &f.gotoMs,
                        &f.typeMs, &f.saveMs, &f.peakMb, &f.typingLine) != 7) {
            std::printf("%-7s failed\n", size.label);
            continue;
        }
        // For the 10 MB file this is 10485760 / 1048576 = 10, the divisor of the peak/size column.
        const double sizeMb = static_cast<double>(size.bytes) / (1 << 20);
        std::printf("%-7s %9.1f %9.3f %9.3f %12.4f %9.1f %9.1f %7.2f   (typing at line %zu)\n",
                    size.label, f.openMs, f.endMs, f.gotoMs, f.typeMs, f.saveMs, f.peakMb,
                    f.peakMb / sizeMb, f.typingLine);
        if (figuresFile != nullptr) {
            // The label and six values separated by '|', without the typing line: the form
            // ReadOurFigures in the peer benchmark accepts.
            std::fprintf(figuresFile, "%s|%f|%f|%f|%f|%f|%f\n", size.label, f.openMs, f.endMs,
                         f.gotoMs, f.typeMs, f.saveMs, f.peakMb);
        }
    }
    if (figuresFile != nullptr) std::fclose(figuresFile);
    return 0;
}
