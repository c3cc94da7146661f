/*
 * Turns characters into terminal cells: CellWidth gives how many columns a character takes at a
 * column, AppendCells writes what is shown for it, and DecodeAt reads one character from UTF-8.
 * Tabs run to the next multiple of kTabWidth, control characters show as caret pairs or, in the
 * PcSymbol look, as one glyph, and invisible characters as one substitute character.
 */
#include "ui/model/display_cells.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace sora::ui {
namespace {

constexpr char32_t kSubstitute = U'\u00B7';

struct Range {
    char32_t first;
    char32_t last;
};

bool InRanges(char32_t ch, const Range* ranges, std::size_t count) {
    // Bounds are inclusive; the list is scanned in order.
    for (std::size_t i = 0; i < count; ++i) {
        if (ch >= ranges[i].first && ch <= ranges[i].last) return true;
    }
    return false;
}

// Characters without a cell of their own, or that steer the terminal's layout.
bool IsInvisible(char32_t ch) {
    static const Range kRanges[] = {
        {0x80, 0x9F},     {0xAD, 0xAD},     {0x300, 0x36F},   {0x483, 0x489},   {0x591, 0x5BD},
        {0x610, 0x61A},   {0x61C, 0x61C},   {0x64B, 0x65F},   {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
        {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F}, {0x20D0, 0x20FF}, {0xD800, 0xDFFF},
        {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE0FFF},
    };
    return InRanges(ch, kRanges, sizeof kRanges / sizeof kRanges[0]);
}

bool IsWide(char32_t ch) {
    static const Range kRanges[] = {
        {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
        {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    // The first check skips the list for everything below its lowest range.
    return ch >= 0x1100 && InRanges(ch, kRanges, sizeof kRanges / sizeof kRanges[0]);
}

bool ShowsPcSymbol(char32_t ch, ControlLook look) {
    return look == ControlLook::PcSymbol && ch != 0 && ch != U'\t' && (ch < 0x20 || ch == 0x7F);
}

}  // namespace

std::size_t CellWidth(char32_t ch, std::size_t column, ControlLook look) {
    // A tab's width depends on the column, so callers must pass the column the character starts
    // at.
    if (ch == U'\t') return kTabWidth - column % kTabWidth;
    if (ShowsPcSymbol(ch, look)) return 1;
    if (ch < 0x20 || ch == 0x7F) return 2;
    if (ch < 0x7F) return 1;
    if (IsInvisible(ch)) return 1;
    return IsWide(ch) ? 2 : 1;
}

bool AppendCells(std::u32string& cells, char32_t ch, std::size_t column, ControlLook look) {
    if (ch == U'\t') {
        cells.append(CellWidth(ch, column), U' ');
        return false;
    }
    if (ShowsPcSymbol(ch, look)) {
        cells.push_back(ScreenGlyphOf(ch));
        return false;
    }
    if (ch < 0x20 || ch == 0x7F) {
        cells.push_back(U'^');
        // Caret notation: 0x01 becomes "^A" and 0x7F becomes "^?", the two cells CellWidth counts.
        cells.push_back(ch == 0x7F ? U'?' : static_cast<char32_t>(ch + 0x40));
        // true marks a character replaced in the display rather than shown as itself.
        return true;
    }
    if (ch >= 0x80 && IsInvisible(ch)) {
        cells.push_back(kSubstitute);
        return true;
    }
    cells.push_back(ch);
    return false;
}

char32_t DecodeAt(std::string_view bytes, std::size_t& pos) {
    char32_t ch = 0;
    if (DecodeValidUtf8(bytes, pos, ch)) return ch;
    // An invalid byte is skipped on its own and read as U+FFFD, so decoding always moves forward.
    ++pos;
    return U'\uFFFD';
}

}  // namespace sora::ui
