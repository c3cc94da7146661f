#pragma once
// A status line as the window layer knows it, free of the toolkit: definitions,
// each a range of help contexts (both ends included) with its items. The items of
// the first range that holds the current help context are shown.
#include <cstdint>
#include <string>
#include <vector>

namespace sora::ui {

struct StatusItem {
    std::string text;     // with the hot key marked: "~F1~ Hilfe"
    std::string keyName;  // "F1", "Alt+X", "F10", ... ; empty when the item has no key
    std::uint16_t command = 0;
};

struct StatusRange {
    std::uint16_t first = 0;
    std::uint16_t last = 0xFFFF;
    std::vector<StatusItem> items;
};

struct StatusLineDef {
    std::vector<StatusRange> ranges;
};

// The first range holding helpCtx, or nullptr when none does (then no items show).
const StatusRange* SelectStatusRange(const StatusLineDef& line, std::uint16_t helpCtx);

// The hint shown after the items for a help context (empty for most contexts).
std::string StatusHint(std::uint16_t helpCtx);

}  // namespace sora::ui
