/*
 * Checks the text of a number field against a fixed grammar of its own, and converts only the
 * accepted span with the C-locale parser. ScanNumber walks the text once and reports the first
 * failing position in characters; ParseNumberField trims and shortens the field text, writes it
 * back, calls the scanner and shows the warning with that position. Values pass through the
 * stored-real range check and rounding before they are returned.
 */
#include "numeric/number_field.h"

#include "numeric/c_locale.h"
#include "numeric/stored_real.h"
#include "numeric/trim.h"
#include "platform/utf8.h"

namespace sora {
namespace {

constexpr std::size_t kFieldCapacity = 15;
// Exponents with a magnitude of 4999 or more are rejected before conversion; accumulation stops
// above this bound, so a long run of exponent digits cannot overflow the long.
constexpr long kExponentLimit = 4999;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

// Positions are counted in characters, so a failing "ä" is reported where the user sees it.
int CharacterPosition(std::string_view text, std::size_t bytePos) {
    // The byte offset is turned into a 1-based character count: in "1ä" the "ä" starts at byte 1
    // and is reported as position 2.
    return static_cast<int>(Utf8Length(text.substr(0, bytePos))) + 1;
}

}  // namespace

NumberScan ScanNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    const std::size_t numberStart = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;

    const std::size_t mantissaStart = pos;
    pos = SkipDigits(text, pos);
    if (pos < text.size() && text[pos] == '.') pos = SkipDigits(text, pos + 1);
    // Neither digits nor a stop with digits: "", "+" or "E5" fail here, "" at position 1.
    if (pos == mantissaStart) return {0, CharacterPosition(text, pos)};

    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negative = text[pos] == '-';
            ++pos;
        }
        const std::size_t digitsStart = pos;
        pos = SkipDigits(text, pos);
        // An exponent mark without digits fails just after it: "1E" fails at position 3.
        if (pos == digitsStart) return {0, CharacterPosition(text, pos)};
        for (std::size_t i = digitsStart; i < pos && exponent <= kExponentLimit; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    // Anything left over fails at its own position: "12a" fails at 3, and so does a trailing blank
    // in "12 ".
    if (pos < text.size()) return {0, CharacterPosition(text, pos)};
    const int afterDigits = CharacterPosition(text, pos);
    // Example: "1E5000" is out of range and fails at position 7, the position after its last
    // digit.
    if (exponent >= kExponentLimit || exponent <= -kExponentLimit) return {0, afterDigits};

    // The syntax is ours; the digits themselves are converted with correct rounding.
    const std::string number(text.substr(numberStart, pos - numberStart));
    // A stop with no digits around it, such as "." or "-.", is read as 0 without calling the
    // parser.
    const bool loneStop = pos - mantissaStart == 1 && text[mantissaStart] == '.';
    const long double value = loneStop ? 0.0L : ParseDecimal(number);
    // "2E38" parses but exceeds the stored range, so it fails at position 5.
    if (!FitsStoredReal(value)) return {0, afterDigits};
    return {StoreReal(value), 0};
}

int ParseNumberField(std::string& text, double& value, UserMessages& messages) {
    std::string trimmed = text;
    TrimBlanks(trimmed);
    // The shortened text is written back to the caller, so the error position and the message
    // refer to what the field now holds.
    text = Utf8Left(trimmed, kFieldCapacity);

    const NumberScan scan = ScanNumber(text);
    value = scan.value;
    // An empty field is accepted with the value 0 and no message.
    if (scan.errorPos == 0 || text.empty()) return 0;
    messages.Show(
        MessageKind::Warning,
        {"Falsche Eingabe!!!", "Eingabe: " + text,
         "an Stelle " + IntToText(static_cast<std::int16_t>(scan.errorPos)) + " fehlerhaft!"});
    // The value was already set to the scan's 0, so a rejected field always reads as 0.
    return scan.errorPos;
}

}  // namespace sora
