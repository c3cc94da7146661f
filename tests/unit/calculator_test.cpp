/*
 * Checks the pocket calculator model by pressing keys written as a string and comparing the
 * display text. ',' works like '.', ':' and '/' both divide, 'v' changes the sign and '<' stands
 * for Backspace. Operators chain from left to right, and an error text stays on the display until
 * Clear. HasError must agree with the display showing one of the two error texts. PendingOperator
 * shows the operator that waits for its second operand.
 */
#include "ui/model/calculator.h"

#include <gtest/gtest.h>

#include <string>

namespace sora::ui {
namespace {

// Keys as typed on the keyboard, plus '<' for Backspace.
Calculator PressKeys(const std::string& keys) {
    Calculator calc;
    for (const char ch : keys) {
        // No typed character means Backspace, so '<' is mapped to it directly. Any other character
        // that CalcKeyForChar does not know is reported as a failure and skipped, and the rest of
        // the case still runs.
        const auto key = ch == '<' ? std::optional<CalcKey>(CalcKey::Backspace)
                                   : CalcKeyForChar(static_cast<unsigned char>(ch));
        if (!key) ADD_FAILURE() << "no key for '" << ch << "'";
        if (key) calc.Press(*key);
    }
    return calc;
}

TEST(Calculator, ShowsWhatAPocketCalculatorShows) {
    struct Case {
        const char* keys;
        const char* display;
    };
    // Worked limits: input stops at 15 digits. 999999999999999+0.4 rounds back to 15 digits and
    // fits, but +0.6 rounds up to 1000000000000000, which needs 16 digits, so it shows the
    // overflow text. "5+*3=" gives 15 because a second operator replaces the first.
    static const Case cases[] = {
        {"", "0"},
        // typing
        {"007", "7"},
        {".5", "0.5"},
        {"1,5", "1.5"},
        {"3..5", "3.5"},
        {"12.", "12."},
        {"12.=", "12"},
        {"1234567890123456789", "123456789012345"},
        {"0.1234567890123456", "0.123456789012345"},
        // chaining from left to right
        {"12+3=", "15"},
        {"2+3*", "5"},
        {"2+3*4=", "20"},
        {"9-12=", "-3"},
        {"7:2=", "3.5"},
        {"1/3=", "0.333333333333333"},
        {"2/3=", "0.666666666666667"},
        {"0.1+0.2=", "0.3"},
        {"5+*3=", "15"},
        {"5+=", "5"},
        {"2+3==", "5"},
        {"2+3=4+1=", "5"},
        {"2+3=*2=", "10"},
        {"0.000000000000001/10=*10=", "0"},
        // sign change
        {"5v", "-5"},
        {"5vv", "5"},
        {"v5", "-5"},
        {"5v+2=", "-3"},
        {"5*v3=", "-15"},
        {"2+3=v", "-5"},
        {"0v=", "0"},
        // percent
        {"200+10%", "20"},
        {"200+10%=", "220"},
        {"200-10%=", "180"},
        {"200*10%=", "20"},
        {"200/10%=", "2000"},
        {"50%", "0.5"},
        // backspace and clear
        {"123<", "12"},
        {"1<", "0"},
        {"1.5<", "1."},
        {"1.5<<", "1"},
        {"5v<", "0"},
        {"2+3=<", "5"},
        {"12+3C", "0"},
        {"12+3C4=", "4"},
        // errors stay until Clear
        {"5/0=", "Division durch 0"},
        {"0/0=", "Division durch 0"},
        {"5/0+", "Division durch 0"},
        {"5/0=3+4<v%=", "Division durch 0"},
        {"5/0=C", "0"},
        {"5/0=C2+3=", "5"},
        {"999999999999999+0.4=", "999999999999999"},
        {"999999999999999+0.6=", "Überlauf"},
        {"99999999*99999999=", "Überlauf"},
        {"999999999999999+999999999999999%", "Überlauf"},
        {"999999999999999*999999999999999=C7", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const Calculator calc = PressKeys(c.keys);
        EXPECT_EQ(calc.Display(), c.display);
        const std::string display = c.display;
        // The error flag must be set exactly for the division-by-zero and overflow texts and for
        // no other display.
        EXPECT_EQ(calc.HasError(), display == kDivisionByZeroText || display == kOverflowText);
    }
}

TEST(Calculator, ShowsTheOperatorWaitingForItsSecondOperand) {
    EXPECT_EQ(PressKeys("5+").PendingOperator(), CalcKey::Add);
    EXPECT_EQ(PressKeys("5+*").PendingOperator(), CalcKey::Multiply);
    // The operator stays pending while its second operand is typed.
    EXPECT_EQ(PressKeys("5+3").PendingOperator(), CalcKey::Add);
    // Equals finishes the operation, and an error also leaves nothing pending.
    EXPECT_EQ(PressKeys("5+3=").PendingOperator(), std::nullopt);
    EXPECT_EQ(PressKeys("5/0=").PendingOperator(), std::nullopt);
}

}  // namespace
}  // namespace sora::ui
