/*
 * Fits text into a number of screen cells for the file dialog: cut at the right, or for paths cut
 * at the left behind an ellipsis. Both make the text visible first and then measure it character
 * by character, with a byte offset and a cell width for each.
 */
#include "ui/model/fit_text.h"

#include <vector>

#include "platform/cell_width.h"
#include "platform/utf8.h"
#include "platform/visible_text.h"

namespace sora::ui {
namespace {

constexpr std::string_view kEllipsis = "…";

struct Character {
    std::size_t begin;
    std::size_t cells;
};

std::vector<Character> Characters(std::string_view text) {
    std::vector<Character> characters;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t begin = pos;
        characters.push_back({begin, CellWidth(DecodeUtf8(text, pos))});
    }
    return characters;
}

}  // namespace

std::string FitToCells(std::string_view utf8, std::size_t cells) {
    const std::string visible = VisibleText(utf8);
    std::size_t used = 0;
    for (const Character& c : Characters(visible)) {
        // A character that would pass the limit ends the text there, so a wide character that does
        // not fit whole leaves the result a cell short.
        if (used + c.cells > cells) return visible.substr(0, c.begin);
        used += c.cells;
    }
    return visible;
}

std::string FitPathToCells(std::string_view path, std::size_t cells) {
    const std::string visible = VisibleText(path);
    if (Utf8CellWidth(visible) <= cells) return visible;
    // With no cells there is no room even for the ellipsis.
    if (cells == 0) return {};
    // Keep the longest tail that fits beside the ellipsis.
    const std::vector<Character> characters = Characters(visible);
    // The ellipsis counts as one cell. With one cell per character, "/home/anna/x.txt" in 8 cells
    // keeps its last 7 characters: "…a/x.txt".
    std::size_t used = 1;
    std::size_t begin = visible.size();
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) {
        if (used + it->cells > cells) break;
        used += it->cells;
        begin = it->begin;
    }
    // With a budget of one cell only the ellipsis remains.
    return std::string(kEllipsis) + visible.substr(begin);
}

}  // namespace sora::ui
