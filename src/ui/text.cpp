/*
 * Converts between UTF-8 and the toolkit's wide strings for the terminal's present encoding. Text
 * for the screen goes through ScreenText or ScreenChar. These are given the encoding and a test of
 * whether the toolkit's character map already replaces a character itself. The way back appends
 * each wide character as UTF-8.
 */
#include "ui/text.h"

#include "platform/utf8.h"
#include "ui/model/screen_text.h"

namespace sora::ui {
namespace {

// The encoding is read on every call, so it follows any change the toolkit makes.
ScreenEncoding TerminalEncoding() {
    // Before the terminal is set up (no output object yet), UTF-8 is assumed.
    const auto& output = finalcut::FVTerm::getFOutput();
    if (!output) return ScreenEncoding::Utf8;
    switch (output->getEncoding()) {
        case finalcut::Encoding::UTF8:
            return ScreenEncoding::Utf8;
        case finalcut::Encoding::PC:
            return ScreenEncoding::Pc;
        case finalcut::Encoding::VT100:
            return ScreenEncoding::Vt100;
        case finalcut::Encoding::ASCII:
            return ScreenEncoding::Ascii;
        // Encodings not listed here are treated as UTF-8.
        default:
            return ScreenEncoding::Utf8;
    }
}

// The toolkit's own table of characters it replaces per encoding (its line drawing).
bool ToolkitDrawsChar(char32_t ch, ScreenEncoding encoding) {
    // The table is searched linearly for each character tested.
    for (const auto& entry : finalcut::FCharMap::getCharEncodeMap()) {
        if (static_cast<char32_t>(entry.unicode) != ch) continue;
        switch (encoding) {
            // Under UTF-8, every character in the table counts as one the toolkit draws.
            case ScreenEncoding::Utf8:
                return true;
            case ScreenEncoding::Pc:
                // A zero entry means the toolkit has no replacement in that encoding.
                return entry.pc != 0;
            case ScreenEncoding::Vt100:
                return entry.vt100 != 0;
            case ScreenEncoding::Ascii:
                return entry.ascii != 0;
        }
    }
    // A character missing from the table is never one the toolkit draws.
    return false;
}

}  // namespace

std::wstring ToScreenWide(std::string_view utf8) {
    const std::u32string screen = ScreenText(utf8, TerminalEncoding(), ToolkitDrawsChar);
    return std::wstring(screen.begin(), screen.end());
}

wchar_t ToScreenChar(char32_t ch) {
    return static_cast<wchar_t>(ScreenChar(ch, TerminalEncoding(), ToolkitDrawsChar));
}

finalcut::FString ToFString(std::string_view utf8) { return finalcut::FString{ToScreenWide(utf8)}; }

std::string ToUtf8(const std::wstring& text) {
    std::string utf8;
    // Each wide character gives at least one byte, so the reserve is a lower bound.
    utf8.reserve(text.size());
    for (const wchar_t c : text) AppendUtf8(utf8, static_cast<char32_t>(c));
    return utf8;
}

std::string ToUtf8(const finalcut::FString& text) { return ToUtf8(text.toWString()); }

}  // namespace sora::ui
