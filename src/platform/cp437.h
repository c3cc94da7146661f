#pragma once
// Code page 437, the character set of the PC text screen, in which every file of
// the program is written. Inside the program all texts are UTF-8.
#include <string>
#include <string_view>

namespace sora {

// The character a byte stands for in a text file; 0-31 and 127 stay control characters.
char32_t Cp437ToUnicode(unsigned char byte);

// The glyph a byte shows on the PC text screen: like Cp437ToUnicode, but 1-31 and 127
// are the screen's symbols (☺ ☻ ♥ … ⌂) and 0 a blank.
char32_t Cp437GlyphToUnicode(unsigned char byte);

std::string Cp437ToUtf8(std::string_view bytes);

// Characters that code page 437 cannot hold become '?'. Invalid UTF-8 bytes too.
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace sora
