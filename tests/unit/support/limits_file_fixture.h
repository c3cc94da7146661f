#pragma once
// The shipped limits file and variants of it, written as "grenzw.txt" into the
// current (temporary) directory.
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "temp_dir.h"

namespace sora::test {

inline const std::string kShippedLimitsPath = SORA_DATA_DIR "/grenzw.txt";

inline std::string ShippedLimitsBytes() { return ReadBytes(kShippedLimitsPath); }

// The lines of the shipped file as UTF-8 texts: 4 header lines, 12 bands, the trailer.
inline std::vector<std::string> ShippedLimitsLines() {
    return ReadTextFile(kShippedLimitsPath).lines;
}

// Line index of a band in the file.
constexpr std::size_t BandLine(int band) { return 4 + static_cast<std::size_t>(band); }

// Writes "grenzw.txt" in code page 437 with CR LF.
inline void WriteLimitsFile(const std::vector<std::string>& lines) {
    WriteTextFile("grenzw.txt", lines);
}

}  // namespace sora::test
