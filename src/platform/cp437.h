#pragma once
// Code page 437, the character set of the PC text screen, in which every file of the
// system is written. Inside the program every text is UTF-8; this is the one place
// where the two meet.
#include <optional>
#include <string>
#include <string_view>

namespace sora {

// The character a code stands for in a text: 0 to 127 are ASCII (the control codes stay
// control codes, so line ends and tabs survive), 128 to 255 the letters, symbols and
// box-drawing characters of the PC (129 = ü, 196 = ─, 255 = no-break space).
char32_t Cp437ToUnicode(unsigned char code);

// The glyph a PC text screen shows for a code. It differs from Cp437ToUnicode only where
// the screen draws a control code as a symbol: 1 to 31 (☺ ☻ ♥ … ▲ ▼), 127 (⌂), and 0,
// which shows blank.
char32_t Cp437ScreenGlyph(unsigned char code);

// How a character of a decoded text is drawn on screen: the control codes that a PC
// screen shows as symbols (a "§" written as code 21 and read back, for example) map to
// their glyph; every other character stays as it is.
char32_t ScreenGlyphOf(char32_t ch);

// The code of a character, or nothing when code page 437 has none. Besides the text
// characters it takes the screen glyphs of 1 to 31 and 127 (so "§" is 21, as on the PC)
// and the look-alikes β, μ and Ω (ohm sign) for ß, µ and Ω.
std::optional<unsigned char> UnicodeToCp437(char32_t ch);

// Whole texts. Cp437ToUtf8 maps every byte with Cp437ToUnicode; Utf8ToCp437 writes '?'
// for a character without a code and for each malformed UTF-8 sequence.
std::string Cp437ToUtf8(std::string_view bytes);
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace sora
