/*
 * Builds a copy of the text in which each control character and malformed sequence becomes the
 * visible substitute the header lists.
 */
#include "platform/visible_text.h"

#include "platform/utf8.h"

namespace sora {

std::string VisibleText(std::string_view utf8) {
    std::string visible;
    visible.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        // A malformed sequence decodes to U+FFFD, which is its substitute.
        const char32_t c = DecodeUtf8(utf8, pos);
        if (c < 0x20 || c == 0x7F) {
            visible.push_back('^');
            // Flipping bit 0x40 gives the caret character: ESC 0x1B becomes "[" and DEL 0x7F
            // becomes "?".
            visible.push_back(static_cast<char>(c ^ 0x40));
        } else if (c >= 0x80 && c <= 0x9F) {
            AppendUtf8(visible, 0xFFFD);
        } else {
            AppendUtf8(visible, c);
        }
    }
    return visible;
}

}  // namespace sora
