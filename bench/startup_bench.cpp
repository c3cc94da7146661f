// Start-up and memory of the whole program in a terminal: the time from the process
// start to the first complete screen (the about box drawn, with menu bar and status line),
// as the median of repeated runs in tmux, and the resident memory once it idles.
// Arguments: the number of runs (default 11), the program (default the one built here), the
// TERM it runs with (default tmux's own).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tmux_driver.h"

namespace {

using namespace std::chrono_literals;
using sora::e2e::DriverOptions;
using sora::e2e::TmuxDriver;

const char* const kAboutLastRow = "Hilfe zu jedem Menüpunkt und Eingabefeld: F1";

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool ScreenComplete(const std::string& screen) {
    return screen.find(kAboutLastRow) != std::string::npos &&
           screen.find("F10 Menü") != std::string::npos &&
           screen.find("Bearbeitung") != std::string::npos;
}

// A wrapper that notes the time in the working directory just before it runs the program.
std::filesystem::path WriteWrapper(const std::filesystem::path& dir, const std::string& binary) {
    const auto path = dir / "start.sh";
    std::ofstream(path) << "#!/bin/sh\ndate +%s%N > start.ns\nexec '" << binary << "'\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

struct Run {
    double startupMs = 0;
    long rssKb = 0;
};

long ResidentKb(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

bool MeasureOnce(const std::filesystem::path& wrapper, const char* term, Run& run) {
    DriverOptions options;
    if (term != nullptr) options.environment["TERM"] = term;
    options.binary = wrapper.string();
    TmuxDriver driver(options);
    driver.Start();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!ScreenComplete(driver.Screen())) {
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    const long long drawn = NowNs();
    const long long started = std::atoll(driver.ReadFile("start.ns").c_str());
    if (started == 0) return false;
    run.startupMs = double(drawn - started) / 1e6;
    // At idle: the about box waits for the user, the clock ticks.
    std::this_thread::sleep_for(1500ms);
    run.rssKb = ResidentKb(driver.ProgramPid());
    return run.rssKb > 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    std::string dir = (std::filesystem::temp_directory_path() / "sora-bench-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr) return 1;
    // A second argument measures another build of the program (an older one, say).
    const auto wrapper = WriteWrapper(dir, argc > 2 ? argv[2] : SORA_BINARY);
    std::vector<double> times;
    std::vector<long> rss;
    for (int i = 0; i < runs; ++i) {
        Run run;
        const bool measured = MeasureOnce(wrapper, argc > 3 ? argv[3] : nullptr, run);
        if (!measured) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            std::filesystem::remove_all(dir);
            return 1;
        }
        times.push_back(run.startupMs);
        rss.push_back(run.rssKb);
    }
    std::filesystem::remove_all(dir);
    std::sort(times.begin(), times.end());
    std::sort(rss.begin(), rss.end());
    std::printf("start-up to first complete screen: median %.1f ms (min %.1f, max %.1f, %d runs)\n",
                times[times.size() / 2], times.front(), times.back(), runs);
    std::printf("resident memory at idle: median %.1f MB (VmRSS, max %.1f MB)\n",
                double(rss[rss.size() / 2]) / 1024.0, double(rss.back()) / 1024.0);
    return 0;
}
