#pragma once
// How the characters of an edited text take screen cells. A tab reaches to the next
// multiple of 8. No byte of a file may reach the terminal as a control: control characters
// show as "^" and a letter ("^[" for ESC, "^?" for DEL), or in a code page 437 file as the
// symbol the PC screen shows for the code ("§" for 21, "←" for 27), which is also what
// such a file holds when "§" is typed into it. The C1 controls and the invisible
// formatting and combining characters (which would shift or merge the cells after them)
// show as "·". East Asian wide characters take two cells.
#include <cstddef>
#include <string>
#include <string_view>

namespace sora::ui {

constexpr std::size_t kTabWidth = 8;

// How control characters show: "^X", or the PC screen's symbol (NUL stays "^@").
enum class ControlLook { Caret, PcSymbol };

// Cells the character takes when it starts at the given column (0-based).
std::size_t CellWidth(char32_t ch, std::size_t column, ControlLook look = ControlLook::Caret);

// Appends the characters the screen shows for ch at column: CellWidth(ch, column) of them
// for a tab or a stand-in, else ch itself (one or two cells wide). True when they stand
// in for a character that cannot be shown as it is ("^X", "·"), which a view may mark.
bool AppendCells(std::u32string& cells, char32_t ch, std::size_t column,
                 ControlLook look = ControlLook::Caret);

// The character at pos of UTF-8 bytes and the position after it. Malformed bytes decode
// one by one as U+FFFD so that every byte stays reachable.
char32_t DecodeAt(std::string_view bytes, std::size_t& pos);

// True for a byte that continues a UTF-8 sequence.
inline bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace sora::ui
