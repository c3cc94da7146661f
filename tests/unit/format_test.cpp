/*
 * Checks the number formatting for result fields, the sign rules of the power function and blank
 * trimming, all table-driven with SCOPED_TRACE naming the failing value.
 */
#include "numeric/format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/power.h"
#include "numeric/trim.h"

namespace sora {
namespace {

TEST(FormatFixed, WritesResultFieldTexts) {
    struct Case {
        double value;
        int decimals;
        std::string text;
    };
    // Zero gives an empty text, small negatives round to a zero without a sign, more than 15
    // characters are cut, and NaN or infinity become dashes.
    static const Case cases[] = {
        {0, 3, ""},
        {2.5, 0, "2"},  // halfway: round half to even, a choice the program is free to make
        {3.124013, 3, "3.124"},
        {-1.23456, 3, "-1.235"},
        {0.5, 2, "0.50"},
        {0.001, 2, "0.00"},
        {-0.001, 2, "0.00"},  // never a negative zero
        {492.04, 0, "492"},
        {1234567890123.5, 3, "1234567890123.5"},  // cut after 15 characters
        {NAN, 2, "------"},
        {-INFINITY, 0, "------"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
    }
}

TEST(FormatWidth, RightAlignsAndGrowsWhenTheNumberNeedsMore) {
    EXPECT_EQ(FormatWidth(14, 6, 2), " 14.00");
    EXPECT_EQ(FormatWidth(492.04, 6, 2), "492.04");
    // Width is a minimum: "1000.00" needs 7 characters, so it is not cut to 6.
    EXPECT_EQ(FormatWidth(1000, 6, 2), "1000.00");
    EXPECT_EQ(FormatWidth(-0.001, 6, 2), "  0.00");
    EXPECT_EQ(FormatWidth(0, 6, 0), "     0");
    EXPECT_EQ(FormatWidth(INFINITY, 7, 2), " ------");
}

TEST(Power, FollowsTheSignAndZeroRules) {
    struct Case {
        long double x, y;
        double expected;
    };
    // The result takes the sign of x even for even or zero exponents, 0 to any power gives 0, and
    // a negative base with exponent 1/3 gives the real cube root.
    static const Case cases[] = {
        {0, -1, 0}, {0, 0, 0}, {-2, 3, -8}, {-2, 2, -4}, {5, 0, 1}, {-5, 0, -1}, {-8, 1.0L / 3, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "^" << c.y);
        EXPECT_NEAR(Power(c.x, c.y), c.expected, 1e-12);
    }
    EXPECT_NEAR(Power(10, -0.3L), 0.501187, 1e-6);
}

TEST(TrimBlanks, RemovesOnlyOuterBlanks) {
    struct Case {
        std::string in, out;
    };
    // Only spaces count as blanks, so the tab stays; a text made only of spaces keeps one.
    static const Case cases[] = {
        {"   ", " "},
        {"", ""},
        {"  a b  ", "a b"},
        {"\tx ", "\tx"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        TrimBlanks(text);
        EXPECT_EQ(text, c.out) << '"' << c.in << '"';
    }
}

}  // namespace
}  // namespace sora
