/*
 * Shows a pocket calculator in a gadget window: a display line above a 5 by 4 keypad laid out by
 * kPad. Keyboard keys and mouse clicks are mapped to CalcKey values and passed to the Calculator
 * model, which keeps the number, the pending operator and the display; the face only remembers
 * which key is lit. A keyboard press lights its key until a 150 ms timer runs out, a click until
 * the mouse button is released. CalculatorWindow hosts the face at the right side of the desktop
 * and counts its open windows for placement.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "ui/gadgets/gadget_window.h"
#include "ui/gadgets/gadgets.h"
#include "ui/model/calculator.h"
#include "ui/text.h"

namespace sora::ui {
namespace {

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FString;

// The keypad as it appears on screen, row by row.
constexpr int kPadRows = 5;
constexpr int kPadColumns = 4;
constexpr CalcKey kPad[kPadRows][kPadColumns] = {
    {CalcKey::Clear, CalcKey::Backspace, CalcKey::Percent, CalcKey::Divide},
    {CalcKey::Digit7, CalcKey::Digit8, CalcKey::Digit9, CalcKey::Multiply},
    {CalcKey::Digit4, CalcKey::Digit5, CalcKey::Digit6, CalcKey::Subtract},
    {CalcKey::Digit1, CalcKey::Digit2, CalcKey::Digit3, CalcKey::Add},
    {CalcKey::ChangeSign, CalcKey::Digit0, CalcKey::Point, CalcKey::Equals},
};

constexpr int kKeyWidth = 5;
constexpr int kKeyStep = kKeyWidth + 1;  // a blank column between keys
constexpr int kFirstKeyX = 2;
constexpr int kFirstKeyY = 3;  // below the display and a blank row
// Four keys of five columns with a blank column between them, plus one blank column at each side:
// 4 * 6 - 1 + 2 = 25.
constexpr std::size_t kFaceWidth = kPadColumns * kKeyStep - 1 + 2;
// The display row, a blank row, then the five key rows: 3 + 5 - 1 = 7 rows.
constexpr std::size_t kFaceHeight = kFirstKeyY + kPadRows - 1;
// The display field leaves one blank column at each side, 23 columns of the 25.
constexpr int kDisplayWidth = int(kFaceWidth) - 2;
constexpr int kFlashMilliseconds = 150;

// The key a keyboard key stands for on the keypad.
std::optional<CalcKey> KeypadKeyFor(FKey key) {
    switch (key) {
        case FKey::Return:
        case FKey::Enter:
            return CalcKey::Equals;
        case FKey::Backspace:
            return CalcKey::Backspace;
        case FKey::Escape:
        case FKey::Escape_mintty:
        case FKey::Del_char:
            return CalcKey::Clear;
        default:
            break;
    }
    const auto ch = static_cast<std::uint32_t>(key);
    // Other keys go to the model's character mapping; control codes and values past Unicode are
    // refused before that.
    if (ch < 0x20 || ch > 0x10FFFF) return std::nullopt;
    return CalcKeyForChar(char32_t(ch));
}

// Display and keypad of the pocket calculator. A key pressed by keyboard or mouse lights
// up briefly, as if it had been pressed on the pad.
class CalculatorFace final : public GadgetFace {
  public:
    explicit CalculatorFace(finalcut::FWidget* parent)
        : GadgetFace{parent, kFaceWidth, kFaceHeight} {}

  private:
    void draw() override {
        const auto& colors = getColorTheme();
        UsePlainColors();
        print() << FPoint{1, 1} << ' ';
        setColor(colors->inputfield_active_fg, colors->inputfield_active_bg);
        print() << DisplayLine();
        UsePlainColors();
        print() << ' ';
        print() << FPoint{1, 2} << FString{kFaceWidth, L' '};

        for (int row = 0; row < kPadRows; ++row) {
            const int y = kFirstKeyY + row;
            print() << FPoint{1, y} << ' ';
            for (int column = 0; column < kPadColumns; ++column) {
                const CalcKey key = kPad[row][column];
                // lit_ is an optional, so with nothing lit no key compares equal and every key
                // takes the normal colours.
                if (lit_ == key) {
                    setColor(colors->button_active_focus_fg, colors->button_active_focus_bg);
                } else {
                    setColor(colors->button_active_fg, colors->button_active_bg);
                }
                print() << ToFString(std::string("  ") + CalcKeyCaption(key) + "  ");
                UsePlainColors();
                print() << ' ';
            }
        }
    }

    // The pending operator at the left, the number at the right.
    FString DisplayLine() const {
        const auto pending = calc_.PendingOperator();
        const std::wstring sign = ToScreenWide(pending ? CalcKeyCaption(*pending) : " ");
        const std::wstring number = ToScreenWide(calc_.Display());
        // Example: with "+" pending and "12.5" shown, the gap is 23 - 3 - 1 - 4 = 15 blanks and
        // the line is exactly 23 columns; a negative gap is clamped to 0.
        const int gap = kDisplayWidth - 3 - int(sign.size()) - int(number.size());
        return FString{L" " + sign + std::wstring(std::size_t(std::max(gap, 0)), L' ') + L" " +
                       number + L" "};
    }

    void Press(CalcKey key) {
        calc_.Press(key);
        lit_ = key;
    }

    bool HandleKey(FKey keyboardKey) override {
        const auto key = KeypadKeyFor(keyboardKey);
        if (!key) return false;
        Press(*key);
        // Deleting the running timer before adding a new one keeps the key lit for the full flash
        // time after the last of several quick presses.
        delOwnTimers();
        addTimer(kFlashMilliseconds);
        return true;
    }

    void onTimer(finalcut::FTimerEvent*) override {
        // The timer is deleted at its first tick, so each flash ends exactly once.
        delOwnTimers();
        Unlight();
    }

    bool HandleClick(int x, int y) override {
        const auto key = KeyAt(x, y);
        if (!key) return false;
        // A click sets no timer; its key stays lit only while the button is held and goes dark at
        // onMouseUp.
        Press(*key);
        return true;
    }

    void onMouseUp(finalcut::FMouseEvent*) override { Unlight(); }

    void Unlight() {
        // Redraws only when a key was actually lit, so a mouse-up after a click outside the keys
        // does nothing.
        if (!lit_) return;
        lit_.reset();
        redraw();
    }

    static std::optional<CalcKey> KeyAt(int x, int y) {
        const int dx = x - kFirstKeyX;
        const int row = y - kFirstKeyY;
        // An x left of the pad or in a blank column between keys (dx % 6 == 5) hits no key.
        // Example: x = 9 gives dx = 7, column 1, offset 1, inside the second key.
        if (dx < 0 || dx % kKeyStep >= kKeyWidth || row < 0 || row >= kPadRows) {
            return std::nullopt;
        }
        const int column = dx / kKeyStep;
        // Right of the last key the column can reach 4, beyond kPad's columns.
        if (column >= kPadColumns) return std::nullopt;
        return kPad[row][column];
    }

    Calculator calc_;
    // The key shown lit, if any; set by every press and cleared by the timer or by a mouse-up.
    std::optional<CalcKey> lit_;
};

class CalculatorWindow final : public GadgetWindow {
  public:
    CalculatorWindow(finalcut::FWidget* parent, std::uint16_t helpCtx)
        : GadgetWindow{parent, "Taschenrechner", helpCtx, openWindows_}, face_{this} {
        SetContent(&face_);
        // Right side of the desktop, below the calendar's place.
        PlaceOnDesktop(RightSideX(kFaceWidth), 12, kFaceWidth, kFaceHeight);
    }

  private:
    CalculatorFace face_;
    // Counts the open calculator windows for the shifted placement of further ones.
    static int openWindows_;
};

int CalculatorWindow::openWindows_ = 0;

}  // namespace

finalcut::FDialog* OpenCalculatorWindow(finalcut::FWidget* parent, std::uint16_t helpCtx) {
    // Each call opens another window, shown, raised and activated before it is returned.
    return ShowInFront(new CalculatorWindow(parent, helpCtx));
}

}  // namespace sora::ui
