// The limits file: any bytes as "grenzw.txt" load without a crash and report only visible
// text on the console. A save either replaces the file whole or leaves it as it was, never
// leaves "grenzw.tmp" behind, and what it writes loads back to the limits it kept.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/utf8.h"
#include "vfg30697/limits_file.h"

namespace sora::fuzz {
namespace {

constexpr std::size_t kHeaderAndBandLines = 16;

// The reader takes a file for UTF-8 when its header and band lines are valid UTF-8 with a
// multi-byte character. The program writes code page 437; where those bytes happen to
// read as UTF-8 too, the file means something else when read back, so no round trip is
// asked of it.
bool ReadsAsUtf8(const std::string& bytes) {
    std::size_t end = 0;
    for (std::size_t line = 0; line < kHeaderAndBandLines && end != std::string::npos; ++line) {
        end = bytes.find('\n', end);
        if (end != std::string::npos) ++end;
    }
    const std::string_view head = std::string_view(bytes).substr(0, end);
    const bool multiByte = std::any_of(
        head.begin(), head.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return multiByte && IsValidUtf8(head);
}

// A band line that ends early is filled with blanks when saved.
std::string WithoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The frequency range and label of every band stay as they were.
bool SameBands(const BandLimits& a, const BandLimits& b) {
    for (int band = 0; band < kBandCount; ++band) {
        if (WithoutTrailingBlanks(a.FrequencyText[band]) !=
                WithoutTrailingBlanks(b.FrequencyText[band]) ||
            WithoutTrailingBlanks(a.BandLabel[band]) != WithoutTrailingBlanks(b.BandLabel[band])) {
            return false;
        }
    }
    return true;
}

}  // namespace
}  // namespace sora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sora;
    using namespace sora::fuzz;
    EnterScratchDirectory();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    WriteFile("grenzw.txt", bytes);

    BandLimits limits;
    std::ostringstream console;
    Check(LoadLimits(limits, console) == 0, "a regular file of any content loads");
    Check(IsVisibleText(console.str(), true), "the console shows only visible text");

    RecordingMessages messages;
    SaveLimits(limits, messages);
    Check(!std::filesystem::exists("grenzw.tmp"), "no grenzw.tmp is left");
    if (!messages.shown.empty()) {
        Check(ReadFile("grenzw.txt") == bytes, "a refused save leaves the file as it was");
        return 0;
    }
    const std::string saved = ReadFile("grenzw.txt");
    if (ReadsAsUtf8(saved)) return 0;

    BandLimits reloaded;
    std::ostringstream ignored;
    Check(LoadLimits(reloaded, ignored) == 0, "a saved file loads");
    Check(
        reloaded.tables.E_PS == limits.tables.E_PS && reloaded.tables.E_HSM == limits.tables.E_HSM,
        "a saved file loads back to the limits the save kept");
    // Read as code page 437, every character of the file has its code and is written back.
    if (!ReadsAsUtf8(bytes)) Check(SameBands(reloaded, limits), "a save keeps the bands' texts");
    RecordingMessages again;
    SaveLimits(reloaded, again);
    if (again.shown.empty()) {
        Check(ReadFile("grenzw.txt") == saved, "saving what was loaded rewrites the same bytes");
    }
    return 0;
}
