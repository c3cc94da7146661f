#include "ui/model/key_sequences.h"

#include <gtest/gtest.h>

namespace sora::ui {
namespace {

TEST(DecodeKeySequence, KnowsEveryEncodingOfTheProgramsKeys) {
    struct Case {
        const char* bytes;
        const char* key;  // as the program writes it
    };
    const Case cases[] = {
        // Home and End in all three encodings (tmux and the Linux console, xterm, and
        // xterm's application mode).
        {"\x1b[1~", "Home"},
        {"\x1b[4~", "End"},
        {"\x1b[H", "Home"},
        {"\x1b[F", "End"},
        {"\x1bOH", "Home"},
        {"\x1bOF", "End"},
        {"\x1b[7~", "Home"},
        {"\x1b[8~", "End"},
        {"\x1bOA", "Up"},
        {"\x1b[D", "Left"},
        // xterm's modifiers: 2 Shift, 3 Alt, 5 Ctrl.
        {"\x1b[1;2A", "Shift+Up"},
        {"\x1b[1;5D", "Ctrl+Left"},
        {"\x1b[1;3C", "Alt+Right"},
        {"\x1b[1;5H", "Ctrl+Home"},
        {"\x1b[1;2F", "Shift+End"},
        {"\x1b[3;2~", "Shift+Del"},
        {"\x1b[2;5~", "Ctrl+Ins"},
        {"\x1b[5;5~", "Ctrl+PgUp"},
        {"\x1b[6;3~", "Alt+PgDn"},
        {"\x1b[1;3R", "Alt+F3"},
        {"\x1b[1;2P", "Shift+F1"},
        {"\x1b[17;2~", "Shift+F6"},
        {"\x1b[15;5~", "Ctrl+F5"},
        {"\x1b[24;3~", "Alt+F12"},
        // Function keys: vt220/xterm, rxvt, the Linux console.
        {"\x1bOP", "F1"},
        {"\x1b[11~", "F1"},
        {"\x1b[[E", "F5"},
        {"\x1b[21~", "F10"},
        {"\x1b[Z", "Shift+Tab"},
        {"\x1b ", "Alt+Space"},
        {"\x1b\x7f", "Alt+Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto decoded = DecodeKeySequence(c.bytes);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded, ParseKeyName(c.key));
    }
}

TEST(DecodeKeySequence, RefusesIncompleteAndUnknownSequences) {
    for (const char* bytes :
         {"", "\x1b", "\x1b[", "\x1b[1", "\x1b[1;5", "\x1b[17;2", "\x1b[99~", "\x1b[1;9A", "x"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
        EXPECT_FALSE(DecodeKeySequence(bytes).has_value());
    }
}

// The terminal's reader takes the first sequence that starts its input.
TEST(TerminalKeySequences, NoneIsTheStartOfAnother) {
    const auto& sequences = TerminalKeySequences();
    for (const KeySequence& a : sequences) {
        for (const KeySequence& b : sequences) {
            if (&a == &b) continue;
            EXPECT_NE(b.bytes.rfind(a.bytes, 0), 0u)
                << testing::PrintToString(a.bytes) << " starts " << testing::PrintToString(b.bytes);
        }
    }
}

}  // namespace
}  // namespace sora::ui
