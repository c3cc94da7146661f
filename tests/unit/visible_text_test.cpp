/*
 * Checks that VisibleText passes printable UTF-8 through unchanged and shows control bytes in
 * caret notation. The cases expect C1 controls and malformed or truncated sequences to become the
 * replacement character, one per bad sequence.
 */
#include "platform/visible_text.h"

#include <gtest/gtest.h>

namespace sora {
namespace {

TEST(VisibleText, ShowsEveryControlCharacterAsASubstitute) {
    struct Case {
        std::string text;
        std::string shown;
    };
    static const Case cases[] = {
        {"Dämpfung ─│ 27.5 €", "Dämpfung ─│ 27.5 €"},
        {"", ""},
        {"\x1B[2J\x1B]0;title\x07", "^[[2J^[]0;title^G"},
        {std::string("a\0b", 3), "a^@b"},
        {"\t\r\n\x1F\x7F", "^I^M^J^_^?"},
        {"\u0085\u009B31m\u009F\u00A0", "��31m�\u00A0"},
        {"\x9B"
         "31m",
         "�31m"},
        {"ok\xC3", "ok�"},
        {"\xE2\x94x", "�x"},
        {"\xC0\xAF", "��"},
        {"^[ bleibt", "^[ bleibt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(VisibleText(c.text), c.shown);
    }
}

}  // namespace
}  // namespace sora
