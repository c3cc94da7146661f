/*
 * Shows the 256 codes of the PC character set in a gadget window as an 8 by 32 grid, with a rule
 * under it and a line giving the selected code's glyph, decimal and hex value. CharacterGrid draws
 * the table and moves the selection by arrow keys, Home, End, the page keys, a typed character or
 * a click; each of these goes through Select, which wraps into 0 to 255. AsciiTableWindow hosts
 * the grid and counts its open windows, so each new one is placed further along.
 */
#include <cstdio>
#include <string>

#include "platform/cp437.h"
#include "ui/gadgets/gadget_window.h"
#include "ui/gadgets/gadgets.h"
#include "ui/text.h"

namespace sora::ui {
namespace {

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FString;

constexpr int kColumns = 32;
constexpr int kRows = 8;
constexpr std::size_t kTableWidth = kColumns + 4;  // two blank columns at each side
// Column of the first character in the face: the left edge at 1 plus the two blank columns drawn
// before the grid; HandleClick subtracts it.
constexpr int kGridX = 3;
constexpr std::size_t kTableHeight = kRows + 2;  // the grid, a rule, the line of the code

// "Zeichen: ü  Dezimal: 129  Hex: 81"
std::wstring DescribeCode(unsigned char code) {
    // 32 wide characters hold the longest number text, "  Dezimal: 255  Hex: FF", which is 23
    // characters plus the terminator.
    wchar_t numbers[32];
    std::swprintf(numbers, sizeof numbers / sizeof numbers[0], L"  Dezimal: %3u  Hex: %02X",
                  unsigned{code}, unsigned{code});
    return L"Zeichen: " + std::wstring(1, ToScreenChar(Cp437ScreenGlyph(code))) + numbers;
}

// All 256 characters as a PC text screen shows them, 32 to a row; a cursor selects one
// and the line below tells its code.
class CharacterGrid final : public GadgetFace {
  public:
    explicit CharacterGrid(finalcut::FWidget* parent)
        : GadgetFace{parent, kTableWidth, kTableHeight} {}

  private:
    void draw() override {
        const auto& colors = getColorTheme();
        for (int row = 0; row < kRows; ++row) {
            UsePlainColors();
            print() << FPoint{1, 1 + row} << "  ";
            for (int column = 0; column < kColumns; ++column) {
                // Example: row 2, column 1 is code 2 * 32 + 1 = 65.
                const int code = row * kColumns + column;
                // The marked colours are used only while the grid has the focus, and the theme's
                // current-element colours otherwise, so a window in the background still shows its
                // selection.
                if (code == selected_ && hasFocus()) {
                    UseMarkedColors();
                } else if (code == selected_) {
                    setColor(colors->current_element_fg, colors->current_element_bg);
                } else {
                    UsePlainColors();
                }
                print() << ToScreenChar(Cp437ScreenGlyph(static_cast<unsigned char>(code)));
            }
            UsePlainColors();
            print() << "  ";
        }
        print() << FPoint{1, kRows + 1}
                << FString{L"  " + std::wstring(kColumns, ToScreenChar(U'─')) + L"  "};
        print() << FPoint{1, kRows + 2} << FString{L"  " + DescribeCode(selected_) + L" "};
    }

    bool HandleKey(FKey key) override {
        const int column = selected_ % kColumns;
        switch (key) {
            case FKey::Left:
                Select(selected_ - 1);
                break;
            case FKey::Right:
                Select(selected_ + 1);
                break;
            case FKey::Up:
                Select(selected_ - kColumns);
                break;
            case FKey::Down:
                Select(selected_ + kColumns);
                break;
            case FKey::Home:
                Select(selected_ - column);
                break;
            case FKey::End:
                // End goes to the last cell of the current row; from code 70 (column 6) that is 70
                // - 6 + 31 = 95.
                Select(selected_ - column + kColumns - 1);
                break;
            // Page up keeps the column and goes to the top row, Page down to the bottom row; from
            // code 70 that gives 6 or 7 * 32 + 6 = 230.
            case FKey::Page_up:
                Select(column);
                break;
            case FKey::Page_down:
                Select((kRows - 1) * kColumns + column);
                break;
            default:
                // A typed character jumps to its code.
                const auto code = TypedCode(key);
                // A key that gives no code returns false, so the key event is ignored and left for
                // the window or the application.
                if (!code) return false;
                Select(*code);
                break;
        }
        return true;
    }

    bool HandleClick(int x, int y) override {
        const int column = x - kGridX;
        const int row = y - 1;
        // Clicks on the blank side columns, on the rule or on the code line fall outside the grid
        // and are not handled.
        if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return false;
        Select(row * kColumns + column);
        return true;
    }

    // Focus changes redraw the grid so the selected cell switches between its two colour schemes.
    void onFocusIn(finalcut::FFocusEvent*) override { redraw(); }
    void onFocusOut(finalcut::FFocusEvent*) override { redraw(); }

    static std::optional<unsigned char> TypedCode(FKey key) {
        const auto ch = static_cast<std::uint32_t>(key);
        // The key value is read as a Unicode code point; control characters, DEL, values past
        // Unicode and characters without a CP437 code give nothing.
        if (ch < 0x20 || ch == 0x7F || ch > 0x10FFFF) return std::nullopt;
        return UnicodeToCp437(char32_t(ch));
    }

    // Moving past either end of the table comes back at the other end.
    void Select(int code) { selected_ = static_cast<unsigned char>((code + 256) % 256); }

    unsigned char selected_ = 0;
};

class AsciiTableWindow final : public GadgetWindow {
  public:
    AsciiTableWindow(finalcut::FWidget* parent, std::uint16_t helpCtx)
        : GadgetWindow{parent, "Zeichentabelle", helpCtx, openWindows_}, grid_{this} {
        SetContent(&grid_);
        // The window's client area is exactly the table, placed near the top left of the desktop.
        PlaceOnDesktop(2, 1, kTableWidth, kTableHeight);
    }

  private:
    CharacterGrid grid_;
    // Counts the open table windows; GadgetWindow shifts each new window by the number already
    // open.
    static int openWindows_;
};

int AsciiTableWindow::openWindows_ = 0;

}  // namespace

finalcut::FDialog* OpenAsciiTableWindow(finalcut::FWidget* parent, std::uint16_t helpCtx) {
    // Each call opens another window, shown, raised and activated before it is returned.
    return ShowInFront(new AsciiTableWindow(parent, helpCtx));
}

}  // namespace sora::ui
