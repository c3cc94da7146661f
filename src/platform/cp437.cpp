#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/utf8.h"

namespace sora {
namespace {

constexpr std::array<char32_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80: Ç ü é â ä à å ç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88: ê ë è ï î ì Ä Å
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90: É æ Æ ô ö ò û ù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98: ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0: á í ó ú ñ Ñ ª º
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8: ¿ ⌐ ¬ ½ ¼ ¡ « »
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0: ░ ▒ ▓ │ ┤ ╡ ╢ ╖
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8: ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0: └ ┴ ┬ ├ ─ ┼ ╞ ╟
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8: ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0: ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8: ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0: α ß Γ π Σ σ µ τ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8: Φ Θ Ω δ ∞ φ ε ∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0: ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8: ° ∙ · √ ⁿ ² ■ nbsp
};

// What the screen draws for the control codes 0 to 31.
constexpr std::array<char32_t, 32> kControlGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00:   ☺ ☻ ♥ ♦ ♣ ♠ •
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08: ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10: ► ◄ ↕ ‼ ¶ § ▬ ↨
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18: ↑ ↓ → ← ∟ ↔ ▲ ▼
};

constexpr char32_t kHouseGlyph = 0x2302;  // ⌂, how the screen shows 127

using ReverseEntry = std::pair<char32_t, unsigned char>;

// Every character above ASCII that has a code, sorted for binary search.
const std::vector<ReverseEntry>& ReverseTable() {
    static const std::vector<ReverseEntry> table = [] {
        std::vector<ReverseEntry> entries;
        for (unsigned code = 1; code < 32; ++code) {
            entries.emplace_back(kControlGlyphs[code], static_cast<unsigned char>(code));
        }
        entries.emplace_back(kHouseGlyph, 127);
        for (unsigned i = 0; i < kUpperHalf.size(); ++i) {
            entries.emplace_back(kUpperHalf[i], static_cast<unsigned char>(128 + i));
        }
        // Characters that fonts draw alike and users type for the PC's ß, µ and Ω.
        entries.emplace_back(0x03B2, 225);  // β
        entries.emplace_back(0x03BC, 230);  // μ
        entries.emplace_back(0x2126, 234);  // Ω (ohm sign)
        std::sort(entries.begin(), entries.end());
        return entries;
    }();
    return table;
}

}  // namespace

char32_t Cp437ToUnicode(unsigned char code) {
    return code < 128 ? char32_t{code} : kUpperHalf[code - 128u];
}

char32_t Cp437ScreenGlyph(unsigned char code) {
    if (code < 32) return kControlGlyphs[code];
    if (code == 127) return kHouseGlyph;
    return Cp437ToUnicode(code);
}

char32_t ScreenGlyphOf(char32_t ch) {
    return ch < 32 || ch == 127 ? Cp437ScreenGlyph(static_cast<unsigned char>(ch)) : ch;
}

std::optional<unsigned char> UnicodeToCp437(char32_t ch) {
    if (ch < 128) return static_cast<unsigned char>(ch);
    const auto& table = ReverseTable();
    const auto it = std::lower_bound(table.begin(), table.end(), ReverseEntry{ch, 0});
    if (it == table.end() || it->first != ch) return std::nullopt;
    return it->second;
}

std::string Cp437ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char byte : bytes) AppendUtf8(out, Cp437ToUnicode(static_cast<unsigned char>(byte)));
    return out;
}

std::string Utf8ToCp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto code = UnicodeToCp437(DecodeUtf8(utf8, pos));
        out += code ? static_cast<char>(*code) : '?';
    }
    return out;
}

}  // namespace sora
