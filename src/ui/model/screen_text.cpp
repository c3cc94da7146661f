/*
 * Maps each character to one the terminal can show. Shows decides that for an encoding. ScreenChar
 * follows look-alikes from kLookAlikes, then kAsciiLines, until one shows, and gives "?" when none
 * is left. ScreenText decodes UTF-8 and maps it character by character, one output character per
 * input character.
 */
#include "ui/model/screen_text.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace sora::ui {
namespace {

// Look-alikes for the characters the program's own texts and the code page 437 files use.
struct LookAlike {
    char32_t from;
    char32_t to;
};

constexpr LookAlike kLookAlikes[] = {
    {U'ä', U'a'}, {U'ö', U'o'}, {U'ü', U'u'}, {U'Ä', U'A'}, {U'Ö', U'O'}, {U'Ü', U'U'},
    {U'ß', U's'}, {U'é', U'e'}, {U'è', U'e'}, {U'à', U'a'}, {U'µ', U'u'}, {U'°', U'o'},
    {U'²', U'2'}, {U'³', U'3'}, {U'·', U'.'}, {U'•', U'*'}, {U'≡', U'='}, {U'√', U'V'},
    {U'±', U'+'}, {U'×', U'x'}, {U'÷', U'/'}, {U'≤', U'<'}, {U'≥', U'>'}, {U'►', U'>'},
    {U'◄', U'<'}, {U'▲', U'^'}, {U'▼', U'v'}, {U'▄', U' '}, {U'▀', U' '}, {U'█', U'#'},
    {U'░', U'#'}, {U'▒', U'#'}, {U'▓', U'#'}, {U'═', U'─'}, {U'║', U'│'}, {U'╔', U'┌'},
    {U'╗', U'┐'}, {U'╚', U'└'}, {U'╝', U'┘'}, {U'╠', U'├'}, {U'╣', U'┤'}, {U'╦', U'┬'},
    {U'╩', U'┴'}, {U'╬', U'┼'}, {U'Ω', U'O'}, {U'π', U'n'}, {U'€', U'E'}, {U'…', U'.'},
};

// The line drawing every non-UTF-8 mode falls back to when the toolkit does not draw it.
constexpr LookAlike kAsciiLines[] = {
    {U'─', U'-'}, {U'│', U'|'}, {U'┌', U'+'}, {U'┐', U'+'}, {U'└', U'+'}, {U'┘', U'+'},
    {U'├', U'+'}, {U'┤', U'+'}, {U'┬', U'+'}, {U'┴', U'+'}, {U'┼', U'+'},
};

// 0 means no look-alike; no table entry maps to 0.
char32_t Find(const LookAlike* begin, const LookAlike* end, char32_t ch) {
    for (const LookAlike* it = begin; it != end; ++it) {
        if (it->from == ch) return it->to;
    }
    return 0;
}

// C0 controls, DEL and the C1 range.
bool IsControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch < 0xA0); }

bool Shows(char32_t ch, ScreenEncoding encoding, ToolkitDraws toolkitDraws) {
    if (ch < 0x80) return true;
    // The toolkit hook is asked before the encoding, so what it draws passes unchanged even in
    // ASCII.
    if (toolkitDraws != nullptr && toolkitDraws(ch, encoding)) return true;
    switch (encoding) {
        case ScreenEncoding::Utf8:
            return true;
        case ScreenEncoding::Pc:
            // The PC mode shows exactly the characters that have a code page 437 cell.
            return UnicodeToCp437(ch).has_value();
        case ScreenEncoding::Vt100:
        case ScreenEncoding::Ascii:
            return false;
    }
    return false;
}

}  // namespace

char32_t ScreenChar(char32_t ch, ScreenEncoding encoding, ToolkitDraws toolkitDraws) {
    // A control character shows as the middle dot, which every encoding can show one way
    // or another; a tab is one blank.
    if (ch == U'\t') return U' ';
    // The dot is itself run through the mapping; on an ASCII terminal it comes out as ".".
    if (IsControl(ch)) return ScreenChar(U'·', encoding, toolkitDraws);
    // At most three hops: on an ASCII terminal "╔" goes to "┌", then to "+", which shows; where
    // the toolkit draws "┌", the walk stops there.
    for (int step = 0; step < 3; ++step) {
        if (Shows(ch, encoding, toolkitDraws)) return ch;
        char32_t next = Find(std::begin(kLookAlikes), std::end(kLookAlikes), ch);
        if (next == 0) next = Find(std::begin(kAsciiLines), std::end(kAsciiLines), ch);
        if (next == 0) return U'?';
        ch = next;
    }
    // After three hops the last look-alike is kept only if it shows.
    return Shows(ch, encoding, toolkitDraws) ? ch : U'?';
}

std::u32string ScreenText(std::string_view utf8, ScreenEncoding encoding,
                          ToolkitDraws toolkitDraws) {
    std::u32string text;
    // Decoding yields at most one character per byte, so this is room enough.
    text.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        // DecodeUtf8 advances pos past the character it reads.
        text.push_back(ScreenChar(DecodeUtf8(utf8, pos), encoding, toolkitDraws));
    }
    return text;
}

}  // namespace sora::ui
