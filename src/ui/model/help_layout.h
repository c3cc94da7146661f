#pragma once
// One help topic laid out for a window of a given width: display lines with their style
// runs, and the places of the cross references, so the viewer can draw them highlighted,
// step through them and find the one under the mouse. Widths count cells.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/help_document.h"

namespace sora::ui {

enum class HelpStyle : std::uint8_t {
    Text,
    Emphasis,
    Code,
    Link,
    Heading,     // the topic's title
    SubHeading,  // headings inside the topic
    Fixed,       // lines shown as written
    Note,        // a remark of the viewer above the heading
};

struct StyleRun {
    std::size_t begin = 0;  // bytes of the line's text
    std::size_t end = 0;
    HelpStyle style = HelpStyle::Text;
    std::optional<std::size_t> link;  // index into HelpLayout::links
};

struct DisplayLine {
    std::string text;
    std::vector<StyleRun> runs;  // cover the text without gaps, in order
    std::size_t width = 0;       // cells
};

// The cells a cross reference takes on one line.
struct LinkPart {
    std::size_t line = 0;
    std::size_t column = 0;  // 0-based cell
    std::size_t width = 0;
};

struct LayoutLink {
    std::string target;                // as written, for a note when it leads nowhere
    std::optional<std::size_t> topic;  // none: the target has no topic
    std::vector<LinkPart> parts;       // more than one when the reference wraps
};

struct HelpLayout {
    std::vector<DisplayLine> lines;
    std::vector<LayoutLink> links;  // in reading order
    std::size_t widest = 0;         // cells of the widest line; fixed lines may exceed the width
};

// Wraps the topic's paragraphs to width cells (at least 1); fixed lines stay as written.
// A note, when given, comes first, then the heading, an empty line and the blocks.
HelpLayout LayoutTopic(const HelpTopic& topic, std::size_t width, std::string_view note = {});

// The link whose cells hold (line, column), 0-based.
std::optional<std::size_t> LinkAt(const HelpLayout& layout, std::size_t line, std::size_t column);

}  // namespace sora::ui
