#pragma once
// Character-wise handling of UTF-8 texts: field limits and file columns count
// characters, not bytes ("Dämpfung" is 8 characters).
#include <cstddef>
#include <string>
#include <string_view>

namespace sora {

void AppendUtf8(std::string& out, char32_t c);

// Decodes the character at pos and advances pos past it. A malformed sequence yields
// one U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Decodes a well-formed character at pos into c and advances pos past it; false, with pos
// unchanged, when the bytes at pos are not one.
bool DecodeValidUtf8(std::string_view text, std::size_t& pos, char32_t& c);

bool IsValidUtf8(std::string_view text);

std::size_t Utf8Length(std::string_view text);

// Up to count characters starting at character start (0-based).
std::string Utf8Substr(std::string_view text, std::size_t start,
                       std::size_t count = std::string::npos);

// The first count characters.
inline std::string Utf8Left(std::string_view text, std::size_t count) {
    return Utf8Substr(text, 0, count);
}

}  // namespace sora
