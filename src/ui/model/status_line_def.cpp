/*
 * Picks the status range for a help context by scanning the ranges in order and stopping at the
 * first match. It also gives fixed hint texts for three help contexts.
 */
#include "ui/model/status_line_def.h"

namespace sora::ui {

const StatusRange* SelectStatusRange(const StatusLineDef& line, std::uint16_t helpCtx) {
    for (const auto& range : line.ranges) {
        // Both ends count. When ranges overlap, the earlier one in the list wins.
        if (helpCtx >= range.first && helpCtx <= range.last) return &range;
    }
    return nullptr;
}

std::string StatusHint(std::uint16_t helpCtx) {
    switch (helpCtx) {
        case 70:
            return "Drucker nach EPSON-Standard";
        case 71:
            return "Drucker nach HP-Standard";
        case 72:
            return "ausgewählter Drucker als Standard-Drucker";
        default:
            return {};
    }
}

}  // namespace sora::ui
