#pragma once
// Generated text files for the editor benchmarks, in a temporary directory that is removed
// with the object: lines of 60 characters (line end included), each starting with its
// 8-digit number so that a screen shows which line it holds.
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sora::bench {

constexpr std::size_t kLineLength = 60;

inline std::string LineMarker(std::size_t lineNumber) {
    char marker[16];
    std::snprintf(marker, sizeof marker, "%08zu ", lineNumber);
    return marker;
}

// Lines in a generated file of the given size (the last may be cut short).
inline std::size_t GeneratedLines(std::size_t bytes) {
    return (bytes + kLineLength - 1) / kLineLength;
}

inline void GenerateTextFile(const std::filesystem::path& path, std::size_t bytes) {
    static const char kWords[] = "Feldstaerke Abstand Leistung Antenne Gewinn Daempfung ";
    std::string chunk;
    std::ofstream out(path, std::ios::binary);
    std::size_t written = 0;
    for (std::size_t line = 1; written < bytes; ++line) {
        std::string text = LineMarker(line);
        for (std::size_t i = (line * 7) % 40; text.size() < kLineLength - 1; ++i) {
            text.push_back(kWords[i % (sizeof kWords - 1)]);
        }
        text.push_back('\n');
        text.resize(std::min(text.size(), bytes - written));
        written += text.size();
        chunk += text;
        if (chunk.size() > (1u << 20)) {
            out << chunk;
            chunk.clear();
        }
    }
    out << chunk;
}

class TempBenchDir {
  public:
    TempBenchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sora-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempBenchDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempBenchDir(const TempBenchDir&) = delete;
    TempBenchDir& operator=(const TempBenchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct FileSize {
    const char* label;
    std::size_t bytes;
};

inline const std::vector<FileSize>& BenchFileSizes() {
    static const std::vector<FileSize> sizes = {
        {"1 MB", 1u << 20}, {"10 MB", 10u << 20}, {"100 MB", 100u << 20}};
    return sizes;
}

}  // namespace sora::bench
