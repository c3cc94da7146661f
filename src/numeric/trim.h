#pragma once
// Blank handling of field texts. Only the blank (character 32) counts; tabs and
// other characters are never removed.
#include <cstdint>
#include <string>

namespace sora {

void TrimLeadingBlanks(std::string& text);

// A text of blanks only keeps its first blank; an empty text stays empty.
void TrimTrailingBlanks(std::string& text);

// Leading and trailing blanks removed; a text of blanks only becomes one blank.
void TrimBlanks(std::string& text);

std::string IntToText(std::int16_t value);

}  // namespace sora
