/*
 * Checks conversion between UTF-8 and wide strings: one wide character per code point, a lossless
 * round trip, and U+FFFD for each bad or incomplete sequence.
 */
#include "ui/controls/utf8_text.h"

#include <gtest/gtest.h>

namespace sora::ui {
namespace {

TEST(Utf8Text, WideConversionRoundTripsTheDialogCharacters) {
    const std::string text = "Dämpfung ß ┌─┐ ╔═╗ ║ • Ä";
    const std::wstring wide = Utf8ToWide(text);
    EXPECT_EQ(wide.size(), Utf8Length(text));
    EXPECT_EQ(wide[1], L'ä');
    EXPECT_EQ(WideToUtf8(wide), text);
}

TEST(Utf8Text, DamagedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf8ToWide("a\xFF"
                         "b"),
              L"a\uFFFDb");
    EXPECT_EQ(Utf8ToWide("1\xC3"), L"1\uFFFD");    // sequence cut off at the end
    // The lone lead byte becomes one replacement character, and the byte after it is kept.
    EXPECT_EQ(Utf8ToWide("\xC3(x"), L"\uFFFD(x");  // lead byte without continuation
}

}  // namespace
}  // namespace sora::ui
