#include "ui/mouse_filter.h"

#include <final/final.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace sora::ui {
namespace {

// In the terminal's button code the low two bits name the button (0 left, 1 middle,
// 2 right, 3 none) and 64 marks the wheel; 35 is a move with no button held.
bool IsRightOrMiddle(int code) { return (code & 64) == 0 && ((code & 3) == 1 || (code & 3) == 2); }

constexpr int kMoveWithoutButton = 35;

// Replaces the decimal number at buffer[start, end) by replacement, keeping what follows.
void ReplaceNumber(char* buffer, std::size_t size, std::size_t start, std::size_t end,
                   int replacement) {
    const std::string rest(buffer + end);
    const std::string number = std::to_string(replacement);
    if (start + number.size() + rest.size() + 1 > size) return;
    std::memcpy(buffer + start, number.data(), number.size());
    std::memcpy(buffer + start + number.size(), rest.c_str(), rest.size() + 1);
}

void FilterReport(finalcut::FKey key, finalcut::FKeyboard::keybuffer& buffer) {
    const std::size_t size = sizeof buffer;
    if (buffer[0] != '\033' || buffer[1] != '[') return;
    if (key == finalcut::FKey::Extended_mouse && buffer[2] == '<') {
        // ESC [ < code ; x ; y M|m
        char* end = nullptr;
        const long code = std::strtol(buffer + 3, &end, 10);
        if (end != buffer + 3 && *end == ';' && IsRightOrMiddle(int(code))) {
            ReplaceNumber(buffer, size, 3, std::size_t(end - buffer), kMoveWithoutButton);
        }
    } else if (key == finalcut::FKey::X11mouse && buffer[2] == 'M' && buffer[3] != '\0') {
        // ESC [ M, then code, x and y, each plus 32
        const int code = static_cast<unsigned char>(buffer[3]) - 32;
        if (IsRightOrMiddle(code)) buffer[3] = char(32 + kMoveWithoutButton);
    } else if (key == finalcut::FKey::Urxvt_mouse) {
        // ESC [ code ; x ; y M, code plus 32
        char* end = nullptr;
        const long code = std::strtol(buffer + 2, &end, 10);
        if (end != buffer + 2 && *end == ';' && IsRightOrMiddle(int(code) - 32)) {
            ReplaceNumber(buffer, size, 2, std::size_t(end - buffer), 32 + kMoveWithoutButton);
        }
    }
}

}  // namespace

void InstallMouseButtonFilter() {
    // The toolkit offers no event filter; its mouse reports arrive through the keyboard's
    // mouse-tracking command, which we replace by one that filters and then hands the
    // report to the toolkit's parser, as its own command does.
    auto& keyboard = finalcut::FKeyboard::getInstance();
    keyboard.setMouseTrackingCommand(finalcut::FKeyboardCommand([] {
        auto& kb = finalcut::FKeyboard::getInstance();
        auto& mouse = finalcut::FMouseControl::getInstance();
        auto& buffer = kb.getKeyBuffer();
        const finalcut::FKey key = kb.getKey();
        FilterReport(key, buffer);
        const auto type = key == finalcut::FKey::X11mouse         ? finalcut::FMouse::MouseType::X11
                          : key == finalcut::FKey::Extended_mouse ? finalcut::FMouse::MouseType::Sgr
                                                                  : finalcut::FMouse::MouseType::Urxvt;
        mouse.setRawData(type, buffer);
        kb.hasUnprocessedInput() = mouse.hasUnprocessedInput();
    }));
}

}  // namespace sora::ui
