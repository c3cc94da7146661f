#pragma once
// The pocket calculator gadget's engine, free of the toolkit: keys in, display text out.
// It works like a simple pocket calculator: operations chain from left to right
// (2 + 3 × 4 = gives 20), a second operator replaces the first, and the display holds
// 15 digits. An error stays on the display until Clear.
#include <optional>
#include <string>

namespace sora::ui {

// clang-format off
enum class CalcKey {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Point, Add, Subtract, Multiply, Divide, Percent, ChangeSign, Equals, Clear, Backspace,
};
// clang-format on

// The key a typed character stands for: digits, "." or ",", + - * / (also ":"), %, =,
// "c" for Clear and "v" (Vorzeichen) for ChangeSign. Nothing for any other character.
std::optional<CalcKey> CalcKeyForChar(char32_t ch);

// The caption of a key on the keypad: "7", "÷", "±", "←", ...
const char* CalcKeyCaption(CalcKey key);

constexpr int kCalculatorDigits = 15;

constexpr const char* kDivisionByZeroText = "Division durch 0";
constexpr const char* kOverflowText = "Überlauf";

class Calculator {
  public:
    void Press(CalcKey key);

    // "0", "-12.5", "0." while typing, or an error text.
    const std::string& Display() const { return display_; }
    bool HasError() const { return phase_ == Phase::Error; }
    // The operator waiting for its second operand (Add … Divide), if any.
    std::optional<CalcKey> PendingOperator() const { return pending_; }

  private:
    enum class Phase {
        Typing,        // display_ is a number being typed
        Value,         // display_ shows value_, a result; a digit starts a new number
        AwaitOperand,  // an operator was pressed; the next number is its second operand
        Error,
    };

    void TypeDigit(char digit);
    void TypePoint();
    void Backspace();
    void ChangeSign();
    void Operator(CalcKey op);
    void Equals();
    void Percent();
    void StartTyping();
    static long double Apply(CalcKey op, long double a, long double b);
    // Works out the pending operation and shows its result; false on error.
    bool ShowPendingResult();
    // Shows v as the current value (or the error it leads to); false on error.
    bool ShowValue(long double v);
    void ShowError(const char* text);

    Phase phase_ = Phase::Value;
    std::string display_ = "0";
    long double value_ = 0;         // the number on the display
    long double firstOperand_ = 0;  // the left side of pending_
    std::optional<CalcKey> pending_;
};

}  // namespace sora::ui
