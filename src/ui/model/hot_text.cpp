/*
 * Handles texts in which "~" marks a hot part: it cuts them into plain and hot segments, strips
 * the marks, rewrites them in the toolkit's "&" form and lines up menu key texts in one column.
 * All of it works byte by byte, which holds for UTF-8 because "~" is ASCII and never occurs inside
 * a multibyte sequence.
 */
#include "ui/model/hot_text.h"

#include <algorithm>

#include "platform/utf8.h"

namespace sora::ui {

// Every "~" switches between plain and hot, and empty parts are skipped. "~F1~ Hilfe" gives {"F1",
// hot} and {" Hilfe", plain}; after an unmatched "~" the rest of the text is hot.
std::vector<HotTextSegment> SplitHotText(std::string_view text) {
    std::vector<HotTextSegment> segments;
    bool hot = false;
    std::string current;
    for (const char c : text) {
        if (c != '~') {
            current.push_back(c);
            continue;
        }
        if (!current.empty()) segments.push_back({std::move(current), hot});
        current.clear();
        hot = !hot;
    }
    if (!current.empty()) segments.push_back({std::move(current), hot});
    return segments;
}

std::string StripHotMarks(std::string_view text) {
    std::string plain;
    for (const char c : text) {
        if (c != '~') plain.push_back(c);
    }
    return plain;
}

std::string ToToolkitHotText(std::string_view text) {
    std::string result;
    bool marked = false;
    bool inside = false;
    for (const char c : text) {
        if (c == '~') {
            inside = !inside;
            continue;
        }
        // marked allows a single "&", so only the first character inside marks gets one; "~~" adds
        // none.
        if (inside && !marked) {
            result.push_back('&');
            marked = true;
        }
        result.push_back(c);
    }
    return result;
}

// Counts characters, not cells.
std::size_t TextColumns(std::string_view utf8) { return Utf8Length(utf8); }

// width is the widest text plus the gap plus its key text, so width - used is at least kGap for
// every item. For "~D~atei" with "Alt+X" (5+2+5 = 12) and "~E~nde" with "F3", the second item gets
// 12 - 6 = 6 blanks.
std::vector<std::string> AlignMenuKeyTexts(const std::vector<MenuLabel>& items) {
    constexpr std::size_t kGap = 2;
    std::size_t width = 0;
    for (const auto& item : items) {
        std::size_t columns = TextColumns(StripHotMarks(item.text));
        if (!item.keyText.empty()) columns += kGap + TextColumns(item.keyText);
        width = std::max(width, columns);
    }
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const auto& item : items) {
        if (item.keyText.empty()) {
            texts.push_back(item.text);
            continue;
        }
        const std::size_t used = TextColumns(StripHotMarks(item.text)) + TextColumns(item.keyText);
        texts.push_back(item.text + std::string(width - used, ' ') + item.keyText);
    }
    return texts;
}

}  // namespace sora::ui
