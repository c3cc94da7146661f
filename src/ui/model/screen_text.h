#pragma once
// What the terminal is given for a text of the program. Every text inside the program is
// UTF-8; on the screen it becomes characters the terminal can show in its encoding:
// everything on a UTF-8 terminal, the PC character set on a console that uses it, plain
// ASCII (with the line drawing the toolkit takes care of) elsewhere. A character the
// terminal cannot show becomes a one-cell look-alike ("ä" -> "a", "═" -> "─",
// "≡" -> "="), never nothing, so that texts keep their length and layouts their columns.
// Control characters, which could steer the terminal, become visible substitutes.
#include <string>
#include <string_view>

namespace sora::ui {

enum class ScreenEncoding { Utf8, Pc, Vt100, Ascii };

// Whether the toolkit itself draws the character in the encoding (its line drawing, for
// example); such characters are passed on unchanged.
using ToolkitDraws = bool (*)(char32_t ch, ScreenEncoding encoding);

std::u32string ScreenText(std::string_view utf8, ScreenEncoding encoding,
                          ToolkitDraws toolkitDraws = nullptr);

// One character as the terminal shows it.
char32_t ScreenChar(char32_t ch, ScreenEncoding encoding, ToolkitDraws toolkitDraws = nullptr);

}  // namespace sora::ui
