#pragma once
// How many cells of a text screen a character takes: laying out text for a window counts
// cells, not characters ("Ü" takes one cell, "漢" two, a combining accent none).
#include <cstddef>
#include <string_view>

namespace sora {

// 0 for combining marks and zero-width characters, 2 for wide and full-width characters
// (East Asian scripts, most emoji), 1 for every other character.
std::size_t CellWidth(char32_t c);

// The cells of a UTF-8 text; a malformed sequence counts as one replacement character.
std::size_t Utf8CellWidth(std::string_view text);

}  // namespace sora
