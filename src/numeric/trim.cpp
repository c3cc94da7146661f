/*
 * Removes only blanks (character 32) from the edges of field texts, and converts short integers to
 * text.
 */
#include "numeric/trim.h"

namespace sora {

void TrimLeadingBlanks(std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos) text.erase(0, first);
}

void TrimTrailingBlanks(std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    // When nothing but blanks remains, npos selects min(size, 1): "   " becomes " ", while ""
    // stays "".
    text.resize(last == std::string::npos ? std::min<std::size_t>(text.size(), 1) : last + 1);
}

void TrimBlanks(std::string& text) {
    TrimLeadingBlanks(text);
    TrimTrailingBlanks(text);
}

std::string IntToText(std::int16_t value) { return std::to_string(value); }

}  // namespace sora
