/*
 * Lays one help topic out as display lines for a window a given number of cells wide. Text reaches
 * the layout in three steps: StyledSpans turns a block's spans into styled texts and registers
 * their cross references in layout.links, SplitWords cuts the texts into words made of style
 * pieces, and WrapWords places the words greedily through a LineWriter. LineWriter appends to the
 * layout's last line, merges equal style runs and records the cells each reference covers. Because
 * StyledSpans adds every link before its words are written, the link indexes that pieces carry are
 * valid when LineWriter uses them. LayoutTopic writes the note, the title and then the blocks, and
 * LinkAt later searches the recorded cells.
 */
#include "ui/model/help_layout.h"

#include <algorithm>

#include "platform/cell_width.h"
#include "platform/utf8.h"

namespace sora::ui {
namespace {

// Text of one style without a space in it.
struct Piece {
    std::string text;
    // Cells, the sum of CellWidth over the piece's characters.
    std::size_t width = 0;
    HelpStyle style = HelpStyle::Text;
    // Index into HelpLayout::links; a piece ends wherever the style or the link changes.
    std::optional<std::size_t> link;
};

// What wraps as a whole: pieces with no space between them.
struct Word {
    std::vector<Piece> pieces;
    std::size_t width = 0;
    // Set when one or more spaces came before the word; a run of spaces counts as one.
    bool spaceBefore = false;
    bool breakBefore = false;  // a hard line break comes first
};

// A styled text as it comes from the topic: the title, the note or one span.
struct Styled {
    std::string_view text;
    HelpStyle style;
    std::optional<std::size_t> link;
};

// Spaces and "\n" only set flags and end the current word, so leading spaces add no word and any
// flags still pending after the last text are dropped. A word goes on across styled texts that
// have no space between them: an emphasised span "fett" followed by a plain span "er" gives one
// word with two pieces and width 6.
std::vector<Word> SplitWords(const std::vector<Styled>& texts) {
    std::vector<Word> words;
    bool inWord = false;
    bool space = false;
    bool lineBreak = false;
    for (const Styled& styled : texts) {
        for (std::size_t pos = 0; pos < styled.text.size();) {
            const std::size_t start = pos;
            const char32_t c = DecodeUtf8(styled.text, pos);
            // Several "\n" in a row set the same flag, so they give a single break.
            if (c == U' ' || c == U'\n') {
                inWord = false;
                (c == U' ' ? space : lineBreak) = true;
                continue;
            }
            if (!inWord) {
                words.emplace_back();
                words.back().spaceBefore = space;
                words.back().breakBefore = lineBreak;
                space = lineBreak = false;
                inWord = true;
            }
            Word& word = words.back();
            // A new piece starts when the style or the link changes, so two different links inside
            // one word keep separate indexes.
            if (word.pieces.empty() || word.pieces.back().style != styled.style ||
                word.pieces.back().link != styled.link) {
                word.pieces.push_back({{}, 0, styled.style, styled.link});
            }
            const std::size_t cells = CellWidth(c);
            // Appends the bytes from start to pos, which is the character's whole UTF-8 sequence.
            word.pieces.back().text.append(styled.text.substr(start, pos - start));
            word.pieces.back().width += cells;
            word.width += cells;
        }
    }
    return words;
}

// Every method works on layout_.lines.back(), so NewLine must come before the first Append or
// Spaces.
class LineWriter {
  public:
    explicit LineWriter(HelpLayout& layout) : layout_(layout) {}

    void NewLine() { layout_.lines.emplace_back(); }

    std::size_t Column() const { return layout_.lines.back().width; }

    void Append(std::string_view text, std::size_t width, HelpStyle style,
                std::optional<std::size_t> link = std::nullopt) {
        if (text.empty()) return;
        const std::size_t lineNumber = layout_.lines.size() - 1;
        DisplayLine& line = layout_.lines.back();
        // A link's part grows when it lies on the same line and ends exactly at the current
        // column; otherwise a new part starts. A reference that wraps therefore gets one part per
        // line.
        if (link) {
            auto& parts = layout_.links[*link].parts;
            if (!parts.empty() && parts.back().line == lineNumber &&
                parts.back().column + parts.back().width == line.width) {
                parts.back().width += width;
            } else {
                parts.push_back({lineNumber, line.width, width});
            }
        }
        // A run merges with the one before it when style and link match. begin and end are byte
        // offsets, so the runs cover the text without gaps.
        if (!line.runs.empty() && line.runs.back().style == style &&
            line.runs.back().link == link) {
            line.runs.back().end += text.size();
        } else {
            line.runs.push_back({line.text.size(), line.text.size() + text.size(), style, link});
        }
        line.text.append(text);
        line.width += width;
        // Fixed lines can be wider than the window; widest records that.
        layout_.widest = std::max(layout_.widest, line.width);
    }

    // A count of 0 appends an empty text, which Append ignores.
    void Spaces(std::size_t count) { Append(std::string(count, ' '), count, HelpStyle::Text); }

  private:
    HelpLayout& layout_;
};

// Greedy wrapping: the first line starts with the marker, later lines hang at textColumn.
// A word wider than the line is broken where the line is full.
void WrapWords(LineWriter& out, const std::vector<Word>& words, std::size_t width,
               std::size_t indent, std::string_view marker) {
    const std::size_t markerWidth = Utf8CellWidth(marker);
    // For example, indent 2 and marker "3." give textColumn 5: two spaces, the marker, then one
    // blank.
    std::size_t textColumn = indent + (marker.empty() ? 0 : markerWidth + 1);
    out.NewLine();
    if (textColumn < width) {
        out.Spaces(indent);
        if (!marker.empty()) {
            out.Append(marker, markerWidth, HelpStyle::Text);
            out.Spaces(1);
        }
    } else {
        // Too narrow to hang the text after its marker: the marker gets a line of its own
        // where it fits, and the text starts at the left edge.
        textColumn = 0;
        // A marker wider than the whole line is left out.
        if (!marker.empty() && markerWidth <= width) {
            out.Append(marker, markerWidth, HelpStyle::Text);
            out.NewLine();
        }
    }
    const auto continueLine = [&] {
        out.NewLine();
        out.Spaces(textColumn);
    };
    bool lineHasWord = false;
    const Piece* previous = nullptr;
    for (const Word& word : words) {
        // A hard break at the start of the text adds no empty line, because lineHasWord is still
        // false there.
        if (word.breakBefore && lineHasWord) {
            continueLine();
            lineHasWord = false;
        }
        std::size_t space = lineHasWord && word.spaceBefore ? 1 : 0;
        // Only a word that follows another word on the line moves down, so every line holds at
        // least one word. For example, at column 15 of width 20 a word of 5 cells after a space
        // needs 21 cells and goes to the next line.
        if (lineHasWord && out.Column() + space + word.width > width) {
            continueLine();
            space = 0;
        }
        // The space takes the link's style and index only when the last piece of the previous word
        // and the first piece of this word belong to the same link; that way it joins the link's
        // run and its LinkPart.
        if (space != 0) {
            // A space inside a cross reference belongs to it.
            const auto& next = word.pieces.front();
            const bool inLink =
                previous != nullptr && previous->link && previous->link == next.link;
            out.Append(" ", 1, inLink ? HelpStyle::Link : HelpStyle::Text,
                       inLink ? next.link : std::nullopt);
        }
        // Checked after the space has been written. A word that still does not fit is broken
        // character by character.
        const bool fits = out.Column() + word.width <= width;
        for (const Piece& piece : word.pieces) {
            if (fits) {
                out.Append(piece.text, piece.width, piece.style, piece.link);
                continue;
            }
            for (std::size_t pos = 0; pos < piece.text.size();) {
                const std::size_t start = pos;
                const std::size_t cells = CellWidth(DecodeUtf8(piece.text, pos));
                // The line breaks only when it holds something beyond textColumn, so each line
                // takes at least one character, even one wider than the line. At width 5 with
                // textColumn 0, "abcdefgh" gives "abcde" and "fgh".
                if (out.Column() + cells > width && out.Column() > textColumn) continueLine();
                out.Append(std::string_view(piece.text).substr(start, pos - start), cells,
                           piece.style, piece.link);
            }
        }
        // Points into words, which outlives the loop; the space check for the next word uses it.
        previous = &word.pieces.back();
        lineHasWord = true;
    }
}

// A link keeps the Link style even inside a sub-heading, and any other span of a SubHeading block
// loses its Emphasis or Code style.
HelpStyle StyleOf(const HelpSpan& span, BlockKind kind) {
    if (span.IsLink()) return HelpStyle::Link;
    if (kind == BlockKind::SubHeading) return HelpStyle::SubHeading;
    switch (span.style) {
        case SpanStyle::Emphasis:
            return HelpStyle::Emphasis;
        case SpanStyle::Code:
            return HelpStyle::Code;
        default:
            return HelpStyle::Text;
    }
}

// Consecutive spans with the same target are one cross reference.
std::vector<Styled> StyledSpans(const HelpBlock& block, HelpLayout& layout) {
    // The Styled texts are views into block.spans, so they are valid only while the block lives.
    std::vector<Styled> texts;
    const HelpSpan* previous = nullptr;
    for (const HelpSpan& span : block.spans) {
        std::optional<std::size_t> link;
        if (span.IsLink()) {
            const bool sameLink = previous != nullptr && previous->IsLink() &&
                                  previous->target == span.target && previous->topic == span.topic;
            // A span that continues the previous link reuses that link's index instead of adding a
            // new LayoutLink.
            if (!sameLink) layout.links.push_back({span.target, span.topic, {}});
            link = layout.links.size() - 1;
        }
        texts.push_back({span.text, StyleOf(span, block.kind), link});
        previous = &span;
    }
    return texts;
}

}  // namespace

HelpLayout LayoutTopic(const HelpTopic& topic, std::size_t width, std::string_view note) {
    // With a width of at least 1, width / 2 and the wrap checks have a line to work with.
    width = std::max<std::size_t>(width, 1);
    HelpLayout layout;
    LineWriter out(layout);
    // Deep lists and quotes leave at least half of the line to their text.
    const auto indentOf = [width](const HelpBlock& block) {
        // For example, width 40 and indent 30 give indent 20.
        return std::min(block.indent, width / 2);
    };
    if (!note.empty()) {
        WrapWords(out, SplitWords({{note, HelpStyle::Note, std::nullopt}}), width, 0, {});
        // The empty line that separates the note from the title.
        out.NewLine();
    }
    WrapWords(out, SplitWords({{topic.title, HelpStyle::Heading, std::nullopt}}), width, 0, {});
    for (std::size_t b = 0; b < topic.blocks.size(); ++b) {
        const HelpBlock& block = topic.blocks[b];
        // The first block always gets an empty line after the title; later blocks get one only
        // when gapBefore is set.
        if (b == 0 || block.gapBefore) out.NewLine();
        const std::size_t indent = indentOf(block);
        switch (block.kind) {
            case BlockKind::Text:
            case BlockKind::SubHeading:
                WrapWords(out, SplitWords(StyledSpans(block, layout)), width, indent, block.marker);
                break;
            case BlockKind::Fixed:
                for (const std::string& line : block.lines) {
                    out.NewLine();
                    out.Spaces(indent);
                    // Added whole and never wrapped, even when wider than the window.
                    out.Append(line, Utf8CellWidth(line), HelpStyle::Fixed);
                }
                break;
            case BlockKind::Rule: {
                out.NewLine();
                out.Spaces(indent);
                std::string rule;
                // Each "─" takes one cell. indent is at most width / 2, so width - indent cannot
                // underflow: width 10 and indent 3 give seven characters.
                for (std::size_t i = indent; i < width; ++i) rule += "─";
                out.Append(rule, width - indent, HelpStyle::Text);
                break;
            }
        }
    }
    return layout;
}

// A linear search through every part of every link; it returns the first link that covers the
// cell, and none where no link does.
std::optional<std::size_t> LinkAt(const HelpLayout& layout, std::size_t line, std::size_t column) {
    for (std::size_t l = 0; l < layout.links.size(); ++l) {
        for (const LinkPart& part : layout.links[l].parts) {
            if (part.line == line && column >= part.column && column < part.column + part.width) {
                return l;
            }
        }
    }
    return std::nullopt;
}

}  // namespace sora::ui
