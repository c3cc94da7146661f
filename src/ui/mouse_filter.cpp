#include "ui/mouse_filter.h"

#include <final/final.h>

#include <cstdlib>
#include <cstring>

namespace sora::ui {
namespace {

// In the terminal's button code the low two bits name the button (0 left, 1 middle,
// 2 right, 3 none), 32 marks a move and 64 the wheel.
bool IsRightOrMiddle(long code) { return (code & 64) == 0 && ((code & 3) == 1 || (code & 3) == 2); }

// Overwrites the decimal number at [begin, end) with a code of "no button" of the same
// width: the report must keep its length, or the keyboard's buffer gets out of step.
void ReplaceByNoButton(char* begin, char* end, const char* oneDigit, const char* twoDigits) {
    const char* replacement = end - begin == 1 ? oneDigit : end - begin == 2 ? twoDigits : nullptr;
    if (replacement != nullptr) std::memcpy(begin, replacement, std::size_t(end - begin));
}

void FilterReport(finalcut::FKey key, char* report) {
    if (report[0] != '\033' || report[1] != '[') return;
    if (key == finalcut::FKey::Extended_mouse && report[2] == '<') {
        // ESC [ < code ; x ; y M (press or move) or m (release). "3" and "35" name no
        // button; a release of no button becomes a press of none, which the toolkit ignores.
        char* end = nullptr;
        const long code = std::strtol(report + 3, &end, 10);
        if (end == report + 3 || *end != ';' || !IsRightOrMiddle(code)) return;
        ReplaceByNoButton(report + 3, end, "3", "35");
        if (char* final = std::strpbrk(end, "Mm")) *final = 'M';
    } else if (key == finalcut::FKey::X11mouse && report[2] == 'M' && report[3] != '\0') {
        // ESC [ M, then code, x and y as single bytes, each plus 32.
        const int code = static_cast<unsigned char>(report[3]) - 32;
        if (IsRightOrMiddle(code)) report[3] = char(32 + 3);
    } else if (key == finalcut::FKey::Urxvt_mouse) {
        // ESC [ code ; x ; y M, the code plus 32.
        char* end = nullptr;
        const long code = std::strtol(report + 2, &end, 10);
        if (end != report + 2 && *end == ';' && IsRightOrMiddle(code - 32)) {
            ReplaceByNoButton(report + 2, end, nullptr, "67");
        }
    }
}

}  // namespace

void InstallMouseButtonFilter() {
    // The toolkit offers no event filter; its mouse reports arrive through the keyboard's
    // mouse-tracking command, which we replace by one that filters and then does what the
    // toolkit's own command does: hand the report to the parser and queue the event.
    auto& keyboard = finalcut::FKeyboard::getInstance();
    keyboard.setMouseTrackingCommand(finalcut::FKeyboardCommand([] {
        auto& kb = finalcut::FKeyboard::getInstance();
        auto& mouse = finalcut::FMouseControl::getInstance();
        auto& buffer = kb.getKeyBuffer();
        const finalcut::FKey key = kb.getKey();
        FilterReport(key, buffer);
        const auto type = key == finalcut::FKey::X11mouse ? finalcut::FMouse::MouseType::X11
                          : key == finalcut::FKey::Extended_mouse
                              ? finalcut::FMouse::MouseType::Sgr
                              : finalcut::FMouse::MouseType::Urxvt;
        mouse.setRawData(type, buffer);
        kb.hasUnprocessedInput() = mouse.hasUnprocessedInput();
        // Queue the report at once, as the toolkit's own command does: the next report
        // read in the same go would overwrite it (a press, say, by its release).
        if (mouse.hasData()) {
            mouse.processEvent(kb.getKeyPressedTime());
            mouse.clearEvent();
        }
    }));
}

}  // namespace sora::ui
