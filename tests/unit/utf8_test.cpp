/*
 * Checks Utf8Length, which counts code points rather than bytes, and Utf8Left, which keeps the
 * first limit characters without splitting a multibyte sequence.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace sora {
namespace {

TEST(Utf8, CountsCharactersNotBytes) {
    struct Case {
        const char* text;
        std::size_t characters;
    };
    static const Case cases[] = {
        {"", 0}, {"14", 2}, {"Dämpfung", 8}, {"╔═max. Sendeleistung═╗", 22}, {"(•)", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8Length(c.text), c.characters);
    }
}

TEST(Utf8, TruncatesAtACharacterBoundary) {
    struct Case {
        const char* text;
        std::size_t limit;
        const char* expected;
    };
    // "Dämpfung1234567890" with limit 15 keeps 15 characters, which are 16 bytes because ä takes
    // two.
    static const Case cases[] = {
        {"Dämpfung1234567890", 15, "Dämpfung1234567"},
        {"äöü", 2, "äö"},
        {"100", 15, "100"},
        {"ßß", 0, ""},
        {"123456789012345", 15, "123456789012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8Left(c.text, c.limit), c.expected);
    }
}

}  // namespace
}  // namespace sora
