#pragma once
// Texts with a marked hot part, as the program writes them: "~B~earbeitung ", "~F1~ Hilfe".
// The marked part of a menu text is its hot letter; in a status item it is the key.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sora::ui {

struct HotTextSegment {
    std::string text;
    bool hot = false;
};

// The text cut into plain and marked parts, in order, without the "~" marks.
std::vector<HotTextSegment> SplitHotText(std::string_view text);

// The text without its "~" marks.
std::string StripHotMarks(std::string_view text);

// The toolkit's form of a menu text: the first marked character gets a leading "&",
// the marks go ("~B~earbeitung " -> "&Bearbeitung ").
std::string ToToolkitHotText(std::string_view text);

// Screen columns of a UTF-8 text (one per character; the program's texts hold no wide ones).
std::size_t TextColumns(std::string_view utf8);

struct MenuLabel {
    std::string text;     // with "~" marks
    std::string keyText;  // "Alt+X"; empty when the item shows no key
};

// The items' texts with their key texts drawn in: every key text is moved to the right
// edge of the widest item, at least two blanks after its text. Items without a key text
// keep their text. Results keep the "~" marks.
std::vector<std::string> AlignMenuKeyTexts(const std::vector<MenuLabel>& items);

}  // namespace sora::ui
