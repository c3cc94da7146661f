#pragma once
// The help file: UTF-8 Markdown in which every level-1 or level-2 heading opens a topic and
// ends in an attribute block with the topic's help contexts and names,
// "## Leistung (W) {#hc-64 #hc-91}" or "# Index {#index}"; links "[text](#hc-42)" are cross
// references. docs/help-format.md describes the format. The reader turns the file into
// topics of blocks of styled spans and collects what is wrong with it, so a damaged file
// still shows as much as it can.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sora::ui {

enum class SpanStyle : std::uint8_t { Plain, Emphasis, Code };

struct HelpSpan {
    // UTF-8 without control characters; "\n" stands for a hard line break.
    std::string text;
    SpanStyle style = SpanStyle::Plain;
    // For a cross reference, its target as written after the "#" ("hc-42", "index"), and the
    // topic it leads to (none when no topic carries that target). Both empty for plain text;
    // the index's entry of a topic without keys has a topic but no target.
    std::string target;
    std::optional<std::size_t> topic;

    bool IsLink() const { return !target.empty() || topic.has_value(); }

    bool operator==(const HelpSpan& other) const {
        return text == other.text && style == other.style && target == other.target &&
               topic == other.topic;
    }
};

enum class BlockKind : std::uint8_t {
    Text,        // a paragraph or list item: wraps to the window
    SubHeading,  // a heading of level 3 or deeper
    Fixed,       // a code block or table: lines shown as written, never wrapped
    Rule,        // a thematic break: a line across the window
};

struct HelpBlock {
    BlockKind kind = BlockKind::Text;
    std::size_t indent = 0;  // cells, for list items and quotes
    // The marker of a list item's first block ("•", "-", "3."); the text hangs after it.
    std::string marker;
    bool gapBefore = true;           // an empty line before the block
    std::vector<HelpSpan> spans;     // Text, SubHeading
    std::vector<std::string> lines;  // Fixed, with tabs expanded
};

struct HelpTopic {
    std::string title;  // the heading without its attribute block
    std::vector<std::uint16_t> contexts;
    std::vector<std::string> anchors;
    std::vector<HelpBlock> blocks;
    unsigned line = 0;  // of the heading in the file; 0 for a topic the reader made
};

struct HelpProblem {
    unsigned line = 0;  // 1-based; 0 when the problem has no place in the file
    std::string text;   // German
};

// "Zeile 12: Verweisziel #hc-99 fehlt" or the bare text when the line is not known.
std::string ProblemText(const HelpProblem& problem);

struct HelpLinkUse;

class HelpDocument {
  public:
    // Larger files are refused unread.
    static constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;
    // The anchors of the two topics the viewer needs: the index, which ends in a list of
    // every topic, and the topic on using help.
    static constexpr const char* kIndexAnchor = "index";
    static constexpr const char* kHelpOnHelpAnchor = "hilfe";

    static HelpDocument Parse(std::string_view markdown);
    // Empty when the file cannot be opened or read. A file above kMaxFileSize gives a
    // document with a problem and nothing but the index.
    static std::optional<HelpDocument> Load(const std::string& path);

    const std::vector<HelpTopic>& Topics() const { return topics_; }
    // Sorted by line.
    const std::vector<HelpProblem>& Problems() const { return problems_; }

    std::optional<std::size_t> FindContext(std::uint16_t helpCtx) const;
    std::optional<std::size_t> FindAnchor(std::string_view name) const;
    // A cross reference's target: "hc-42" or "hc-0x2A" by context, else by anchor.
    std::optional<std::size_t> FindTarget(std::string_view target) const;

    // Always there: the file's index topic, or one the reader made when the file has none.
    std::size_t IndexTopic() const { return index_; }
    std::optional<std::size_t> HelpOnHelpTopic() const { return FindAnchor(kHelpOnHelpAnchor); }

  private:
    // Adds the index (and its list of topics), resolves the cross references and checks
    // the keys, given the topics and problems the Markdown gave.
    void Complete(const std::vector<HelpLinkUse>& links, bool reportMissing);

    std::vector<HelpTopic> topics_;
    std::vector<HelpProblem> problems_;
    std::size_t index_ = 0;
};

}  // namespace sora::ui
