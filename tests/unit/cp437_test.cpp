/*
 * Checks the code page 437 conversions: decoding bytes to UTF-8 against the C library's iconv, the
 * round trip back to bytes, fixed German letters and box lines, the screen glyphs that stand in
 * for control codes, and encoding that writes '?' for whatever has no code.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace sora {
namespace {

// Every byte value from 0 to 255 once, in ascending order.
std::string AllCodes() {
    std::string bytes;
    for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
    return bytes;
}

// The C library's own code page 437 converter, an independent witness for the table.
std::optional<std::string> LibraryCp437ToUtf8(const std::string& bytes) {
    iconv_t cd = iconv_open("UTF-8", "CP437");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in = bytes;
    // Four output bytes per input byte is the most UTF-8 needs for one character, so a single
    // iconv call converts the whole input.
    std::string out(in.size() * 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // A failed conversion yields nullopt, which makes the test skip rather than compare.
    if (rc == static_cast<std::size_t>(-1)) return std::nullopt;
    // Keeps only the bytes iconv wrote.
    out.resize(out.size() - outLeft);
    return out;
}

TEST(Cp437, DecodesEveryCodeLikeTheCLibrary) {
    const auto expected = LibraryCp437ToUtf8(AllCodes());
    if (!expected) GTEST_SKIP() << "the C library has no CP437 converter here";
    EXPECT_EQ(Cp437ToUtf8(AllCodes()), *expected);
}

TEST(Cp437, EveryCodeSurvivesTheRoundTripThroughUtf8) {
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(AllCodes())), AllCodes());
    // Code 0 shows as a blank on screen, and a blank encodes to its own code 32, so the glyph
    // round trip starts at 1.
    for (int code = 1; code < 255; ++code) {
        SCOPED_TRACE(code);
        const auto c = static_cast<unsigned char>(code);
        EXPECT_EQ(UnicodeToCp437(Cp437ScreenGlyph(c)), c);
    }
}

TEST(Cp437, GermanLettersAndBoxLinesSitAtTheirCodes) {
    struct Case {
        int code;
        const char* utf8;
    };
    static const Case cases[] = {{132, "ä"}, {148, "ö"}, {129, "ü"}, {142, "Ä"},
                                 {153, "Ö"}, {154, "Ü"}, {225, "ß"}, {196, "─"},
                                 {179, "│"}, {218, "┌"}, {205, "═"}, {240, "≡"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        const std::string byte(1, static_cast<char>(c.code));
        EXPECT_EQ(Cp437ToUtf8(byte), c.utf8);
        EXPECT_EQ(Utf8ToCp437(c.utf8), byte);
    }
}

TEST(Cp437, ScreenShowsControlCodesAsSymbols) {
    struct Case {
        int code;
        char32_t text;
        char32_t screen;
    };
    // The text value keeps control codes as their own code points, while the screen shows a symbol
    // for them; ScreenGlyphOf must reach the same symbol from the text value. Code 255 is the
    // no-break space both ways.
    static const Case cases[] = {
        {0, 0x0000, U' '},  {1, 0x0001, U'☺'},     {13, U'\r', U'♪'},   {21, 0x0015, U'§'},
        {31, 0x001F, U'▼'}, {65, U'A', U'A'},      {127, 0x007F, U'⌂'}, {129, U'ü', U'ü'},
        {254, U'■', U'■'},  {255, 0x00A0, 0x00A0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto code = static_cast<unsigned char>(c.code);
        EXPECT_EQ(Cp437ToUnicode(code), c.text);
        EXPECT_EQ(Cp437ScreenGlyph(code), c.screen);
        EXPECT_EQ(ScreenGlyphOf(c.text), c.screen);
    }
}

TEST(Cp437, EncodesTextsAndMarksWhatItCannotEncode) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string cp437;
    };
    // Each character without a code becomes one '?': "日本" gives two and the four-byte emoji gives
    // one. A truncated or cut sequence gives one '?' and keeps the byte that cut it. The overlong
    // pair gives one '?' per byte, and the three-byte surrogate gives one.
    static const Case cases[] = {
        {"multi-byte letters and line end", "Dämpfung ≥ 3 dB\r\n", "D\x84mpfung \xF2 3 dB\r\n"},
        {"screen glyphs", "§ ¶ ⌂", "\x15 \x14 \x7F"},
        {"look-alikes", "β μ Ω", "\xE1 \xE6 \xEA"},
        {"no code: euro, CJK, emoji", "5 € 日本 😀", "5 ? ?? ?"},
        {"truncated sequence", "a\xC3", "a?"},
        {"sequence cut by a plain byte", "\xE2\x94x", "?x"},
        {"overlong encoding", "\xC0\xAF", "??"},
        {"encoded surrogate", "\xED\xA0\x80", "?"},
        {"lone continuation byte", "\x80z", "?z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437);
    }
}

}  // namespace
}  // namespace sora
