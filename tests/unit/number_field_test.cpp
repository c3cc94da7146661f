/*
 * Checks ParseNumberField, which trims a field, converts it to a double and, on bad input, returns
 * the 1-based position of the first bad character and shows one warning box quoting the field. It
 * also checks ScanNumber, the scanner underneath, which must reject forms a library converter
 * would take. Each case records the field text, position, value and any message.
 */
#include "numeric/number_field.h"

#include <gtest/gtest.h>

#include "support/recording_messages.h"

namespace sora {
namespace {

TEST(ParseNumberField, ConvertsTrimsAndReportsTheFirstBadPosition) {
    struct Case {
        std::string input;
        double value;
        int errorPos;
        std::string fieldAfter;  // the field text after the call
    };
    // Traced positions: in "1,5" the comma is at 2, and in "1.5.3" the second dot is at 4. A
    // missing digit counts one past the text, as with "-" at 2 and "1E" at 3. Range errors point
    // after the whole number, so "1E50" gives 5. A too-small magnitude such as 1E-50 becomes 0
    // without an error. A 19-digit input is cut to 15 characters before conversion.
    static const Case cases[] = {
        {"  12.5  ", 12.5, 0, "12.5"},
        {"", 0, 0, ""},
        {".", 0, 0, "."},
        {"-.5", -0.5, 0, "-.5"},
        {"2e3", 2000, 0, "2e3"},
        {"+7", 7, 0, "+7"},
        {"1E-50", 0, 0, "1E-50"},  // below the stored range: stored as 0
        {"1,5", 0, 2, "1,5"},
        {"abc", 0, 1, "abc"},
        {"12a", 0, 3, "12a"},
        {"1.5.3", 0, 4, "1.5.3"},
        {"-", 0, 2, "-"},
        {"1E", 0, 3, "1E"},
        {"1E+", 0, 4, "1E+"},
        {"   ", 0, 2, " "},  // blanks only trim to one blank, which fails after it
        {"ä1", 0, 1, "ä1"},
        {"1E4999", 0, 7, "1E4999"},  // exponent out of range: after its digits
        {"1E50", 0, 5, "1E50"},      // beyond the stored range
        {"-2E38", 0, 6, "-2E38"},
        {"1234567890123456789", 123456789012345.0, 0, "123456789012345"},  // cut to 15
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        test::RecordingMessages messages;
        std::string field = c.input;
        // Starting at -1 shows the value is written on every path, and an error writes 0.
        double value = -1;
        const int pos = ParseNumberField(field, value, messages);
        EXPECT_EQ(field, c.fieldAfter);
        EXPECT_EQ(pos, c.errorPos);
        EXPECT_DOUBLE_EQ(value, c.value);
        // Success shows no box. A failure shows exactly one Warning whose second line quotes the
        // field as it is after trimming and cutting.
        if (c.errorPos == 0) {
            EXPECT_TRUE(messages.shown.empty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
            EXPECT_EQ(messages.shown[0].lines,
                      (std::vector<std::string>{
                          "Falsche Eingabe!!!", "Eingabe: " + c.fieldAfter,
                          "an Stelle " + std::to_string(c.errorPos) + " fehlerhaft!"}));
        }
    }
}

TEST(ScanNumber, RefusesWhatTheLibraryConverterWouldAccept) {
    for (const char* text : {"inf", "nan", "0x10", "1e", "--1", " 1 "}) {
        SCOPED_TRACE(text);
        // " 1 " is refused here, so trimming belongs to ParseNumberField and not to the scanner.
        EXPECT_GT(ScanNumber(text).errorPos, 0);
    }
}

}  // namespace
}  // namespace sora
