#pragma once
// Text from a file reaches the terminal only as text: a control character in it would
// be acted on by the terminal (ESC starts an escape sequence, CR moves the cursor), so
// every one is replaced by a visible substitute before it is shown:
//   - U+0000 to U+001F and DEL (U+007F): caret notation, "^@" to "^_" and "^?"
//     (ESC is "^[", TAB "^I", CR "^M", LF "^J");
//   - the C1 controls U+0080 to U+009F, and each malformed UTF-8 sequence: U+FFFD "�".
// Every other character, the blank included, stays as it is.
#include <string>
#include <string_view>

namespace sora {

std::string VisibleText(std::string_view utf8);

}  // namespace sora
