// Number fields and number texts: any input scans without a crash, a failure gives the
// value 0 and a position inside the text (or one past it), and every formatted value
// is a number text, never "nan" or "inf", that scans back to the value it shows.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "numeric/format.h"
#include "numeric/number_field.h"
#include "numeric/stored_real.h"
#include "platform/utf8.h"

namespace sora::fuzz {
namespace {

constexpr std::size_t kFieldCapacity = 15;

// Digits, a full stop and a sign, or the mark of a number that does not exist; blanks
// only before it when padded.
bool IsNumberText(std::string text, bool padded) {
    if (padded) text.erase(0, text.find_first_not_of(' '));
    if (text == "------") return true;
    if (text.find_first_not_of("-.0123456789") != std::string::npos) return false;
    // Never a negative zero.
    return text.find('-') == std::string::npos ||
           text.find_first_of("123456789") != std::string::npos;
}

// The text shows the value rounded to decimals: it reads back within half a unit of the
// last decimal (and the rounding of the stored type).
void CheckScansBack(const std::string& text, double value, int decimals) {
    const NumberScan back = ScanNumber(text);
    Check(back.errorPos == 0, "a formatted number scans back");
    const double tolerance =
        0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(value) * 1e-15;
    Check(std::fabs(back.value - value) <= tolerance, "a formatted number keeps its value");
}

void CheckFormats(double value) {
    const bool storable = FitsStoredReal(value);
    for (const int decimals : {0, 1, 2, 3, 6}) {
        const std::string fixed = FormatFixed(value, decimals);
        Check(IsNumberText(fixed, false), "FormatFixed writes a number text");
        Check(fixed.size() <= kFieldCapacity, "FormatFixed fits a field");
        Check(fixed.empty() == (value == 0), "FormatFixed is empty exactly for 0");
        const std::string wide = FormatWidth(value, 7, decimals);
        Check(IsNumberText(wide, true), "FormatWidth writes a number text");
        Check(wide.size() >= 7, "FormatWidth fills its width");
        if (!storable) continue;
        if (!fixed.empty()) {
            if (fixed.size() < kFieldCapacity) {
                CheckScansBack(fixed, value, decimals);
            } else {
                Check(ScanNumber(fixed).errorPos == 0, "a cut number text still scans");
            }
        }
        CheckScansBack(wide, value, decimals);
    }
}

}  // namespace
}  // namespace sora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sora;
    using namespace sora::fuzz;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const NumberScan scan = ScanNumber(text);
    Check(scan.errorPos >= 0 && static_cast<std::size_t>(scan.errorPos) <= Utf8Length(text) + 1,
          "the error position lies in the text or one past it");
    if (scan.errorPos == 0) {
        Check(FitsStoredReal(scan.value), "an accepted number fits the stored range");
        CheckFormats(scan.value);
    } else {
        Check(scan.value == 0, "a failed number reads as 0");
    }

    std::string field = text;
    double value = -1;
    RecordingMessages messages;
    const int errorPos = ParseNumberField(field, value, messages);
    Check(Utf8Length(field) <= kFieldCapacity, "the field keeps at most 15 characters");
    Check(messages.shown.size() == (errorPos > 0 ? 1u : 0u), "one warning exactly on failure");
    Check(errorPos == 0 || value == 0, "a failed field reads as 0");

    // Any bit pattern as a value, NaN and infinity included.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        CheckFormats(raw);
    }
    return 0;
}
