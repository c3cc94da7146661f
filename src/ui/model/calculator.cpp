/*
 * Press hands each key to a handler that moves the calculator among its phases: typing builds
 * display_ and parses it into value_, an operator keeps firstOperand_ and pending_ while the
 * second operand is awaited, and Equals or the next operator applies the pending operation. Every
 * result goes through ShowValue, which fits it to the 15-digit display or turns it into an error,
 * and in the error phase only Clear acts.
 */
#include "ui/model/calculator.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace sora::ui {
namespace {

// The digits that fill the display: all but the zero in front of a point ("0.5" has one).
int CountedDigits(const std::string& text) {
    int digits = 0;
    for (const char c : text) digits += (c >= '0' && c <= '9') ? 1 : 0;
    const std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    // Example "-0.25": three digits, start skips the sign, "0." matches, so 2 are counted.
    const bool zeroBeforePoint = text.compare(start, 2, "0.") == 0;
    return zeroBeforePoint ? digits - 1 : digits;
}

long double ParseDisplay(const std::string& text) {
    long double value = 0;
    // from_chars leaves value at 0 when it cannot parse; "12." yields 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void StripTrailingZeros(std::string& text) {
    if (text.find('.') == std::string::npos) return;
    // Only text with a point is cut, so "100" keeps its zeros; "12.500" becomes "12.5" and
    // "12.000" becomes "12".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
}

// The display text of v with as many decimals as the display's digits allow, or nothing
// when v has more integer digits than the display (overflow).
std::optional<std::string> FormatForDisplay(long double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const long double magnitude = std::fabs(v);
    int integerDigits = 0;
    // Counts integer digits by powers of ten, stopping one past what the display holds: 0.5 has 0,
    // 999 has 3, 1e15 has 16 and overflows.
    for (long double power = 1; magnitude >= power && integerDigits <= kCalculatorDigits;
         power *= 10) {
        ++integerDigits;
    }
    if (integerDigits > kCalculatorDigits) return std::nullopt;
    // Rounding may carry into a new integer digit (9.99… to 10.0…): then one decimal less.
    for (int decimals = kCalculatorDigits - integerDigits; decimals >= 0; --decimals) {
        char buffer[64];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
        std::string text(buffer, result.ptr);
        // 9.9999999999999999 with 14 decimals rounds to "10.00000000000000", 16 digits, so 13
        // decimals are tried and give "10".
        if (CountedDigits(text) > kCalculatorDigits) continue;
        StripTrailingZeros(text);
        if (text == "-0") text = "0";
        return text;
    }
    return std::nullopt;
}

bool IsOperator(CalcKey key) {
    return key == CalcKey::Add || key == CalcKey::Subtract || key == CalcKey::Multiply ||
           key == CalcKey::Divide;
}

}  // namespace

std::optional<CalcKey> CalcKeyForChar(char32_t ch) {
    if (ch >= '0' && ch <= '9') {
        // Relies on Digit0 to Digit9 being consecutive in CalcKey.
        return static_cast<CalcKey>(static_cast<int>(CalcKey::Digit0) + static_cast<int>(ch - '0'));
    }
    switch (ch) {
        case '.':
        case ',':
            return CalcKey::Point;
        case '+':
            return CalcKey::Add;
        case '-':
            return CalcKey::Subtract;
        case '*':
            return CalcKey::Multiply;
        case '/':
        case ':':
            return CalcKey::Divide;
        case '%':
            return CalcKey::Percent;
        case '=':
            return CalcKey::Equals;
        case 'c':
        case 'C':
            return CalcKey::Clear;
        case 'v':
        case 'V':
            return CalcKey::ChangeSign;
        default:
            return std::nullopt;
    }
}

const char* CalcKeyCaption(CalcKey key) {
    static const char* const kCaptions[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                            ".", "+", "−", "×", "÷", "%", "±", "=", "C", "←"};
    static_assert(std::size(kCaptions) == static_cast<std::size_t>(CalcKey::Backspace) + 1,
                  "one caption per key, in the order of CalcKey");
    return kCaptions[static_cast<int>(key)];
}

void Calculator::Press(CalcKey key) {
    if (key == CalcKey::Clear) {
        *this = Calculator{};
        return;
    }
    if (phase_ == Phase::Error) return;
    switch (key) {
        case CalcKey::Point:
            TypePoint();
            break;
        case CalcKey::Backspace:
            Backspace();
            break;
        case CalcKey::ChangeSign:
            ChangeSign();
            break;
        case CalcKey::Equals:
            Equals();
            break;
        case CalcKey::Percent:
            Percent();
            break;
        default:
            if (IsOperator(key)) {
                Operator(key);
            } else {
                TypeDigit(static_cast<char>('0' + static_cast<int>(key)));
            }
            break;
    }
}

void Calculator::StartTyping() {
    phase_ = Phase::Typing;
    display_ = "0";
    value_ = 0;
}

void Calculator::TypeDigit(char digit) {
    if (phase_ != Phase::Typing) StartTyping();
    if (CountedDigits(display_) >= kCalculatorDigits) return;
    // A lone zero is replaced, so typing 5 after "0" gives "5" and after "-0" gives "-5", not
    // "05".
    if (display_ == "0" || display_ == "-0") {
        display_.back() = digit;
    } else {
        display_ += digit;
    }
    value_ = ParseDisplay(display_);
}

void Calculator::TypePoint() {
    if (phase_ != Phase::Typing) StartTyping();
    if (display_.find('.') != std::string::npos) return;
    if (CountedDigits(display_) >= kCalculatorDigits) return;
    // value_ stays as it is, since a trailing point adds nothing to the number.
    display_ += '.';
}

void Calculator::Backspace() {
    if (phase_ != Phase::Typing) return;  // a result is not taken apart digit by digit
    display_.pop_back();
    // Removing the last digit of "-5" leaves "-", and of "7" leaves nothing; both become "0".
    if (display_.empty() || display_ == "-") display_ = "0";
    value_ = ParseDisplay(display_);
}

void Calculator::ChangeSign() {
    switch (phase_) {
        case Phase::Typing:
            if (display_[0] == '-') {
                display_.erase(0, 1);
            } else {
                display_.insert(0, 1, '-');
            }
            value_ = ParseDisplay(display_);
            break;
        case Phase::Value:
            // A nonzero result is negated in place; a zero result has no sign to show, so a new
            // number "-0" is started instead.
            if (value_ != 0) {
                ShowValue(-value_);
                break;
            }
            [[fallthrough]];
        case Phase::AwaitOperand:
            // A number is about to be typed and starts negative: "5 × ± 3 =" gives -15.
            StartTyping();
            display_ = "-0";
            break;
        case Phase::Error:
            break;
    }
}

void Calculator::Operator(CalcKey op) {
    // A second operator before any operand only swaps the pending one: "5 + × 2 =" gives 10.
    if (phase_ == Phase::AwaitOperand) {
        pending_ = op;
        return;
    }
    // Left-to-right chaining happens here: in "2 + 3 ×", pressing × works out 2 + 3, shows 5 and
    // keeps it as firstOperand_; with nothing pending the typed number is only normalised. On
    // error the operator is not taken.
    if (!(pending_ ? ShowPendingResult() : ShowValue(value_))) return;
    firstOperand_ = value_;
    pending_ = op;
    phase_ = Phase::AwaitOperand;
}

void Calculator::Equals() {
    // "5 + =" has no second operand, so the pending Add is dropped and 5 stays. After Percent the
    // phase is Value but pending_ is kept, which lets = finish "200 + 10 %".
    if (phase_ != Phase::AwaitOperand && pending_) {
        if (!ShowPendingResult()) return;
    } else if (phase_ == Phase::Typing) {
        ShowValue(value_);  // "12." becomes "12"
    }
    pending_.reset();
    phase_ = Phase::Value;
}

void Calculator::Percent() {
    if (phase_ == Phase::AwaitOperand) return;
    // Adding or subtracting a percentage takes it of the first operand (200 + 10 % gives
    // 20, then = gives 220); otherwise the number is just divided by 100.
    const bool ofFirst = pending_ == CalcKey::Add || pending_ == CalcKey::Subtract;
    // pending_ is left in place; with nothing pending, 50 % gives 0.5.
    ShowValue(ofFirst ? firstOperand_ * value_ / 100 : value_ / 100);
}

bool Calculator::ShowPendingResult() {
    // Caught before Apply, because dividing by zero would give an infinity that FormatForDisplay
    // reports as overflow instead.
    if (*pending_ == CalcKey::Divide && value_ == 0) {
        ShowError(kDivisionByZeroText);
        return false;
    }
    return ShowValue(Apply(*pending_, firstOperand_, value_));
}

long double Calculator::Apply(CalcKey op, long double a, long double b) {
    switch (op) {
        case CalcKey::Add:
            return a + b;
        case CalcKey::Subtract:
            return a - b;
        case CalcKey::Multiply:
            return a * b;
        default:
            // pending_ only ever holds Add to Divide, so the default case is Divide.
            return a / b;
    }
}

bool Calculator::ShowValue(long double v) {
    const auto text = FormatForDisplay(v);
    if (!text) {
        ShowError(kOverflowText);
        return false;
    }
    display_ = *text;
    // Otherwise v is kept at full precision rather than as the rounded text, so chained operations
    // keep digits the display dropped.
    value_ = *text == "0" ? 0 : v;  // what the display cannot show is not kept either
    phase_ = Phase::Value;
    return true;
}

void Calculator::ShowError(const char* text) {
    display_ = text;
    pending_.reset();
    phase_ = Phase::Error;
}

}  // namespace sora::ui
