/*
 * Encodes and decodes UTF-8 one character at a time. DecodeAt is the one decoder: it reports the
 * character, how many bytes it took and whether they were well-formed. The public functions differ
 * only in what they do with a malformed sequence: replace it, refuse it or fail the check. Each
 * decode consumes at least one byte, so the counting and cutting loops always end.
 */
#include "platform/utf8.h"

namespace sora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// U+00E4 "ä" becomes 0xC3 0xA4, that is 0xC0 | 0x03 followed by 0x80 | 0x24.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

namespace {

struct Decoded {
    char32_t c;
    std::size_t length;  // bytes consumed, at least 1
    bool valid;
};

// A malformed sequence is consumed up to the first byte that cannot continue it, so
// it stands for one replacement character.
Decoded DecodeAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t continuation = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    // Leads 0xC0 and 0xC1 are left out because they could only start an overlong two-byte form.
    // 0xF5 and above, and lone continuation bytes, fall to the single-byte replacement.
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1, c = lead & 0x1Fu, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2, c = lead & 0x0Fu, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3, c = lead & 0x07u, smallest = 0x10000;
    } else {
        return {kReplacement, 1, false};
    }
    for (std::size_t i = 1; i <= continuation; ++i) {
        if (pos + i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[pos + i]))) {
            // The length is the lead plus the continuations seen so far, so for E2 82 41 two bytes
            // are replaced and 41 is decoded next as "A".
            return {kReplacement, i, false};
        }
        c = (c << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3Fu);
    }
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    // Overlong forms such as E0 80 80 (0, below 0x800), surrogates such as ED A0 80, and values
    // above U+10FFFF such as F4 90 80 80 are each replaced as one whole sequence.
    if (c < smallest || surrogate || c > 0x10FFFF) return {kReplacement, continuation + 1, false};
    return {c, continuation + 1, true};
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const Decoded decoded = DecodeAt(text, pos);
    pos += decoded.length;
    return decoded.c;
}

bool DecodeValidUtf8(std::string_view text, std::size_t& pos, char32_t& c) {
    const Decoded decoded = DecodeAt(text, pos);
    if (!decoded.valid) return false;
    c = decoded.c;
    pos += decoded.length;
    return true;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded decoded = DecodeAt(text, pos);
        if (!decoded.valid) return false;
        pos += decoded.length;
    }
    return true;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    // Each malformed sequence counts as one character, the same as the U+FFFD it decodes to.
    for (std::size_t pos = 0; pos < text.size(); ++count) DecodeUtf8(text, pos);
    return count;
}

std::string Utf8Substr(std::string_view text, std::size_t start, std::size_t count) {
    std::size_t pos = 0;
    // Steps over characters without building text and returns the bytes in between. In "Dämpfung",
    // start 1 and count 3 give "ämp" (4 bytes); a start past the end gives an empty text.
    for (std::size_t i = 0; i < start && pos < text.size(); ++i) DecodeUtf8(text, pos);
    const std::size_t from = pos;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) DecodeUtf8(text, pos);
    return std::string(text.substr(from, pos - from));
}

}  // namespace sora
