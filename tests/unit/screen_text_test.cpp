/*
 * Tests ScreenText, which turns UTF-8 text into the characters shown on screen for a given
 * encoding. Each character is shown as itself, as a one-cell look-alike, as something the toolkit
 * draws, or as a mark for damaged bytes or control characters.
 */
#include "ui/model/screen_text.h"

#include <gtest/gtest.h>

namespace sora::ui {
namespace {

// The toolkit draws the single lines itself in every mode, as the real one does.
bool DrawsSingleLines(char32_t ch, ScreenEncoding) { return ch == U'─' || ch == U'│'; }

TEST(ScreenText, EveryCharacterShowsAsItselfOrAOneCellLookAlike) {
    struct Case {
        const char* name;
        ScreenEncoding encoding;
        const char* text;
        std::u32string shown;
        // Most cases keep this drawer for the single lines. The ASCII case passes nullptr, so ─
        // falls back to '-'.
        ToolkitDraws toolkit = DrawsSingleLines;
    };
    const Case cases[] = {
        {"UTF-8 shows everything", ScreenEncoding::Utf8, "F10 Menü ≡ ╔═╗", U"F10 Menü ≡ ╔═╗"},
        {"the PC set has the umlauts", ScreenEncoding::Pc, "Menü ≡ ╔═╗ €", U"Menü ≡ ╔═╗ E"},
        {"VT100: letters, lines by the toolkit", ScreenEncoding::Vt100, "Menü ≡ ╔═║",
         U"Menu = +─│"},
        {"ASCII without toolkit lines", ScreenEncoding::Ascii, "Dämpfung ┌─┐", U"Dampfung +-+",
         nullptr},
        {"damaged bytes", ScreenEncoding::Utf8,
         "a\xFF"
         "b\xC3",
         U"a\uFFFDb\uFFFD"},
        {"damaged bytes without UTF-8", ScreenEncoding::Ascii, "a\xFF", U"a?"},
        {"control characters never reach the terminal", ScreenEncoding::Utf8,
         "\x1b[2J\ttab\x7f\xc2\x9b", U"·[2J tab··"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScreenText(c.text, c.encoding, c.toolkit), c.shown);
    }
}

}  // namespace
}  // namespace sora::ui
