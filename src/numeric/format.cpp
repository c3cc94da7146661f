/*
 * Turns computed values into fixed-point texts through FormatDecimal, then cleans them up: a
 * rounded negative zero loses its sign, a value that is not finite becomes the no-number mark, and
 * the text is cut or padded to fit its field.
 */
#include "numeric/format.h"

#include <cmath>

#include "numeric/c_locale.h"
#include "platform/utf8.h"

namespace sora {
namespace {

constexpr std::size_t kFieldCapacity = 15;
constexpr char kNoNumber[] = "------";

// "-0.00" after rounding is written as "0.00".
void DropNegativeZero(std::string& text) {
    // Example: "-0.00" has no digit 1 to 9 after the minus, so the minus goes; "-0.01" keeps it.
    const std::size_t minus = text.find('-');
    if (minus == std::string::npos) return;
    if (text.find_first_of("123456789", minus) == std::string::npos) text.erase(minus, 1);
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    // A value of exactly 0 leaves the result field blank rather than showing "0.00".
    if (value == 0) return {};
    if (!std::isfinite(value)) return kNoNumber;
    std::string text = FormatDecimal(decimals < 0 ? 0 : decimals, value);
    DropNegativeZero(text);
    // Digits, sign and stop are single bytes, so cutting bytes here cuts characters.
    if (text.size() > kFieldCapacity) text.resize(kFieldCapacity);
    return text;
}

std::string FormatWidth(long double value, int width, int decimals) {
    std::string text = kNoNumber;
    if (std::isfinite(value)) {
        text = FormatDecimal(decimals < 0 ? 0 : decimals, value);
        DropNegativeZero(text);
    }
    return PadLeft(text, static_cast<std::size_t>(width < 0 ? 0 : width));
}

std::string PadLeft(const std::string& text, std::size_t width) {
    // Counted in characters, not bytes, so a two-byte "ä" needs one pad blank fewer than its byte
    // count suggests.
    const std::size_t length = Utf8Length(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}

}  // namespace sora
