/*
 * Turns a Markdown help file into topics through md4c's callbacks. Each heading of level one or
 * two opens a topic keyed by the help contexts and anchors in its trailing "{#hc-N #name}" block.
 * Later paragraphs, lists, quotes, code blocks and tables become blocks of styled spans, and
 * "#..." links become spans with targets. MarkdownReader collects the topics, the link uses with
 * their lines and the problems it finds. HelpDocument::Complete then reports duplicate keys, makes
 * sure an index topic exists and appends to it a list of the other topics, resolves span targets
 * to topic numbers, reports broken links and sorts all problems by line.
 */
#include "ui/model/help_document.h"

#include <md4c.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <new>
#include <utility>

#include "platform/cell_width.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace sora::ui {

// A cross reference as written: the target without its "#", and the source line used when Complete
// reports that the target does not exist.
struct HelpLinkUse {
    std::string target;
    unsigned line = 0;
};

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Tabs in fixed text are expanded to this stop. Elsewhere they become a single space.
constexpr std::size_t kTabStop = 8;
constexpr const char* kContextPrefix = "hc-";

// Control characters never reach the terminal: the C0 codes and DEL show as the glyphs a
// PC screen draws for them, the C1 codes (which a terminal may take for the start of an
// escape sequence) as the replacement character. Tabs become spaces.
void AppendVisibleChar(std::string& out, char32_t c) {
    if (c == U'\t') {
        out.push_back(' ');
    } else if (c < 0x20 || c == 0x7F) {
        AppendUtf8(out, ScreenGlyphOf(c));
    } else if (c >= 0x80 && c <= 0x9F) {
        AppendUtf8(out, kReplacement);
    } else {
        AppendUtf8(out, c);
    }
}

void AppendVisible(std::string& out, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) AppendVisibleChar(out, DecodeUtf8(text, pos));
}

// A fixed line as written, with its tabs expanded to the next multiple of eight cells.
std::string FixedLine(std::string_view raw) {
    // Columns are counted in screen cells, not bytes. Example: "ab\tc" reaches column 2 at the
    // tab, which adds 8 - 2 = 6 spaces, so "c" lands at column 8.
    std::string line;
    std::size_t column = 0;
    for (std::size_t pos = 0; pos < raw.size();) {
        const char32_t c = DecodeUtf8(raw, pos);
        if (c == U'\t') {
            const std::size_t spaces = kTabStop - column % kTabStop;
            line.append(spaces, ' ');
            column += spaces;
            continue;
        }
        const std::size_t before = line.size();
        AppendVisibleChar(line, c);
        // The width is measured on the bytes just appended, so a control character that was
        // replaced by a glyph counts as its glyph.
        column += Utf8CellWidth(std::string_view(line).substr(before));
    }
    return line;
}

// The entities a help text is likely to use; others stay as written.
std::string DecodeEntity(std::string_view entity) {
    static const std::pair<std::string_view, char32_t> kNamed[] = {
        {"&amp;", U'&'},   {"&lt;", U'<'},    {"&gt;", U'>'},     {"&quot;", U'"'},
        {"&apos;", U'\''}, {"&nbsp;", 0xA0},  {"&auml;", U'ä'},   {"&ouml;", U'ö'},
        {"&uuml;", U'ü'},  {"&Auml;", U'Ä'},  {"&Ouml;", U'Ö'},   {"&Uuml;", U'Ü'},
        {"&szlig;", U'ß'}, {"&deg;", U'°'},   {"&micro;", U'µ'},  {"&sup2;", U'²'},
        {"&sup3;", U'³'},  {"&times;", U'×'}, {"&middot;", U'·'}, {"&plusmn;", U'±'},
        {"&ndash;", U'–'}, {"&mdash;", U'—'}, {"&hellip;", U'…'}, {"&bdquo;", U'„'},
        {"&ldquo;", U'“'}, {"&rdquo;", U'”'}, {"&laquo;", U'«'},  {"&raquo;", U'»'},
        {"&sect;", U'§'},  {"&copy;", U'©'},  {"&euro;", U'€'},   {"&Omega;", U'Ω'},
        {"&radic;", U'√'}, {"&le;", U'≤'},    {"&ge;", U'≥'},     {"&rarr;", U'→'},
    };
    std::string out;
    // md4c passes an entity with its "&" and ";", so "&#" plus at least one more character and ";"
    // is numeric. The digits lie between the prefix and the ";". Example: "&#x41;" has size 6 and
    // digits substr(3, 2) = "41", which parses as hex 0x41.
    if (entity.size() > 3 && entity[1] == '#') {
        const bool hex = entity[2] == 'x' || entity[2] == 'X';
        const std::string_view digits = entity.substr(hex ? 3 : 2, entity.size() - (hex ? 4 : 3));
        std::uint32_t value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        // Zero, values beyond Unicode and surrogates all show as the replacement character.
        const bool usable = error == std::errc() && end == digits.data() + digits.size() &&
                            value != 0 && value <= 0x10FFFF &&
                            !(value >= 0xD800 && value <= 0xDFFF);
        // Numeric entities go through AppendVisibleChar, so "&#9;" or "&#27;" cannot put a control
        // code on the screen.
        AppendVisibleChar(out, usable ? char32_t(value) : kReplacement);
        return out;
    }
    for (const auto& [name, c] : kNamed) {
        if (name == entity) {
            AppendUtf8(out, c);
            return out;
        }
    }
    // An unknown name is shown as written, e.g. "&foo;" stays "&foo;".
    AppendVisible(out, entity);
    return out;
}

std::string_view Trim(std::string_view text) {
    // Only spaces and tabs count as blanks here.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// "42" or "0x2A"; nothing for anything else or a number above 65535.
std::optional<std::uint16_t> ParseContextNumber(std::string_view text) {
    int base = 10;
    // A bare "0x" is not taken as a prefix. It then parses as decimal and fails, because "0"
    // leaves "x" unread.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Empty text, trailing characters or a value above 16 bits give nothing. Example: "0x2A" gives
    // 42, and "70000" gives nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The marks enclose the text the way German typesetting does, »so«.
std::string Quoted(std::string_view text) { return "»" + std::string(text) + "«"; }

// A topic heading: its title and the keys of its attribute block.
struct HeadingKeys {
    bool hasBlock = false;
    std::string title;
    std::vector<std::uint16_t> contexts;
    std::vector<std::string> anchors;
    std::vector<std::string> badTokens;
};

// The attribute block is the "{...}" that ends the heading, when it holds at least one
// "#..." entry; "Formel {a+b}" keeps its braces as part of the title.
HeadingKeys SplitHeading(std::string_view heading) {
    HeadingKeys keys;
    const std::string_view text = Trim(heading);
    keys.title = std::string(text);
    // rfind takes the last "{", so braces earlier in the title stay in the title.
    const auto open = text.rfind('{');
    if (text.empty() || text.back() != '}' || open == std::string_view::npos) return keys;
    std::vector<std::string_view> tokens;
    // The part between the last "{" and the closing "}". For "Speichern {#hc-0xFF03 #save}" this
    // is "#hc-0xFF03 #save".
    std::string_view inner = text.substr(open + 1, text.size() - open - 2);
    while (!(inner = Trim(inner)).empty()) {
        const auto end = std::min(inner.find_first_of(" \t"), inner.size());
        tokens.push_back(inner.substr(0, end));
        inner.remove_prefix(end);
    }
    // "{}" or "{a+b}" has no "#" token, so the whole heading, braces included, stays the title.
    if (std::none_of(tokens.begin(), tokens.end(),
                     [](std::string_view t) { return StartsWith(t, "#"); })) {
        return keys;
    }
    keys.hasBlock = true;
    keys.title = std::string(Trim(text.substr(0, open)));
    for (const std::string_view token : tokens) {
        if (StartsWith(token, std::string("#") + kContextPrefix)) {
            // Strips the four characters "#hc-". A "#hc-" token whose number fails to parse falls
            // through to badTokens and never becomes an anchor, so no anchor starts with "hc-".
            if (const auto ctx = ParseContextNumber(token.substr(4))) {
                keys.contexts.push_back(*ctx);
                continue;
            }
        } else if (token.size() > 1 && token[0] == '#') {
            keys.anchors.emplace_back(token.substr(1));
            continue;
        }
        // Tokens without "#", and a lone "#", are reported rather than dropped without a word.
        keys.badTokens.emplace_back(token);
    }
    return keys;
}

std::string Attribute(const MD_ATTRIBUTE& attribute) {
    return std::string(attribute.text, attribute.size);
}

// Reads the Markdown with md4c's callbacks straight into topics: each callback adds to the
// topic, block and span being built.
class MarkdownReader {
  public:
    explicit MarkdownReader(std::string_view source) : source_(source) {
        // One entry per line start, so that a byte offset maps to its line by binary search.
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (source[i] == '\n') lineStarts_.push_back(i + 1);
        }
    }

    // False when md4c gave up (out of memory) or a callback failed.
    bool Run() {
        MD_PARSER parser{};
        // Whitespace collapsing lets soft line breaks and runs of blanks arrive as single spaces.
        parser.flags = MD_FLAG_TABLES | MD_FLAG_COLLAPSEWHITESPACE;
        parser.enter_block = &MarkdownReader::EnterBlockCb;
        parser.leave_block = &MarkdownReader::LeaveBlockCb;
        parser.enter_span = &MarkdownReader::EnterSpanCb;
        parser.leave_span = &MarkdownReader::LeaveSpanCb;
        parser.text = &MarkdownReader::TextCb;
        const int result =
            md_parse(source_.data(), static_cast<MD_SIZE>(source_.size()), &parser, this);
        // The last block may still be open when md4c returns and would otherwise be lost.
        FinishBlock();
        // Blocks read before a failure are kept. Parse only adds a problem.
        return result == 0;
    }

    std::vector<HelpTopic> topics;
    std::vector<HelpProblem> problems;
    std::vector<HelpLinkUse> links;

  private:
    struct List {
        bool ordered = false;
        unsigned next = 1;
        char delimiter = '.';
        bool tight = false;
        bool firstItem = true;
    };

    struct Table {
        std::vector<std::vector<std::string>> rows;
        std::vector<MD_ALIGN> aligns;
        bool inCell = false;
    };

    // No exception may cross md4c's C frames: a failure ends the parse instead.
    template <class Step>
    static int Guarded(void* self, Step&& step) {
        try {
            step(*static_cast<MarkdownReader*>(self));
            return 0;
        } catch (...) {
            // A non-zero return makes md_parse stop and return that value, so Run reports false.
            return 1;
        }
    }
    static int EnterBlockCb(MD_BLOCKTYPE type, void* detail, void* self) {
        return Guarded(self, [&](MarkdownReader& r) { r.EnterBlock(type, detail); });
    }
    static int LeaveBlockCb(MD_BLOCKTYPE type, void* detail, void* self) {
        return Guarded(self, [&](MarkdownReader& r) { r.LeaveBlock(type, detail); });
    }
    static int EnterSpanCb(MD_SPANTYPE type, void* detail, void* self) {
        return Guarded(self, [&](MarkdownReader& r) { r.EnterSpan(type, detail); });
    }
    static int LeaveSpanCb(MD_SPANTYPE type, void* detail, void* self) {
        return Guarded(self, [&](MarkdownReader& r) { r.LeaveSpan(type, detail); });
    }
    static int TextCb(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* self) {
        return Guarded(self,
                       [&](MarkdownReader& r) { r.Text(type, std::string_view(text, size)); });
    }

    void EnterBlock(MD_BLOCKTYPE type, void* detail) {
        switch (type) {
            case MD_BLOCK_QUOTE:
                FinishBlock();
                // The text of a quote starts two cells further in than the enclosing text.
                indents_.push_back(Indent() + 2);
                break;
            case MD_BLOCK_UL:
            case MD_BLOCK_OL: {
                FinishBlock();
                List list;
                list.ordered = type == MD_BLOCK_OL;
                if (list.ordered) {
                    const auto* ol = static_cast<const MD_BLOCK_OL_DETAIL*>(detail);
                    list.next = ol->start;
                    list.delimiter = ol->mark_delimiter;
                    list.tight = ol->is_tight != 0;
                } else {
                    list.tight = static_cast<const MD_BLOCK_UL_DETAIL*>(detail)->is_tight != 0;
                }
                lists_.push_back(list);
                break;
            }
            case MD_BLOCK_LI: {
                FinishBlock();
                List& list = lists_.back();
                // Ordered items count on from the list's start number with its own delimiter, e.g.
                // "3." or "3)". Unordered items use "•" at the top level and "-" in nested lists.
                pendingMarker_ = list.ordered         ? std::to_string(list.next++) + list.delimiter
                                 : lists_.size() == 1 ? "•"
                                                      : "-";
                markerIndent_ = Indent();
                // Loose lists leave a gap before every item. A tight top-level list leaves one
                // only before its first item, to set it off from the text above.
                itemGap_ = !list.tight || (lists_.size() == 1 && list.firstItem);
                list.firstItem = false;
                // The item's text starts one cell after its marker. Example: "•" at indent 0 gives
                // 2, and "10." gives 4.
                indents_.push_back(markerIndent_ + Utf8CellWidth(pendingMarker_) + 1);
                break;
            }
            case MD_BLOCK_HR:
                FinishBlock();
                // A rule has no text, so it is started and finished at once.
                StartBlock(BlockKind::Rule);
                FinishBlock();
                break;
            case MD_BLOCK_H:
                FinishBlock();
                headingLevel_ = static_cast<const MD_BLOCK_H_DETAIL*>(detail)->level;
                // Headings of level one and two open topics, so their text is collected apart from
                // any block. Deeper headings become blocks of the current topic.
                if (headingLevel_ <= 2) {
                    headingText_.clear();
                    headingLine_ = 0;
                } else {
                    StartBlock(BlockKind::SubHeading);
                }
                break;
            case MD_BLOCK_CODE:
                FinishBlock();
                inCode_ = true;
                codeText_.clear();
                break;
            case MD_BLOCK_P:
                FinishBlock();
                StartBlock(BlockKind::Text);
                break;
            case MD_BLOCK_TABLE:
                FinishBlock();
                // A new table replaces any earlier one. Cells are collected as text and laid out
                // in FinishTable.
                table_ = Table{};
                break;
            case MD_BLOCK_TR:
                if (table_) table_->rows.emplace_back();
                break;
            case MD_BLOCK_TH:
            case MD_BLOCK_TD:
                if (table_ && !table_->rows.empty()) {
                    table_->rows.back().emplace_back();
                    table_->inCell = true;
                    if (table_->rows.size() == 1) {
                        // Column alignment is taken from the first row only.
                        table_->aligns.push_back(
                            static_cast<const MD_BLOCK_TD_DETAIL*>(detail)->align);
                    }
                }
                break;
            default:
                break;
        }
    }

    void LeaveBlock(MD_BLOCKTYPE type, void*) {
        switch (type) {
            case MD_BLOCK_QUOTE:
                FinishBlock();
                indents_.pop_back();
                break;
            case MD_BLOCK_UL:
            case MD_BLOCK_OL:
                FinishBlock();
                lists_.pop_back();
                break;
            case MD_BLOCK_LI:
                // An empty item still shows its marker.
                if (!pendingMarker_.empty()) StartBlock(BlockKind::Text);
                FinishBlock();
                indents_.pop_back();
                break;
            case MD_BLOCK_H:
                if (headingLevel_ <= 2) {
                    // The heading text is complete only here, so the topic is created on leaving
                    // the heading.
                    StartTopic();
                } else {
                    FinishBlock();
                }
                // Resetting the level routes later text back to the topic body.
                headingLevel_ = 0;
                break;
            case MD_BLOCK_CODE:
                FinishCode();
                break;
            case MD_BLOCK_P:
                FinishBlock();
                break;
            case MD_BLOCK_TH:
            case MD_BLOCK_TD:
                if (table_) table_->inCell = false;
                break;
            case MD_BLOCK_TABLE:
                FinishTable();
                break;
            default:
                break;
        }
    }

    void EnterSpan(MD_SPANTYPE type, void* detail) {
        // A counter rather than a flag, so that nested emphasis ends only when its outermost span
        // ends.
        if (type == MD_SPAN_EM || type == MD_SPAN_STRONG || type == MD_SPAN_U) ++emphasis_;
        if (type != MD_SPAN_A) return;
        // Only "#..." targets are cross references; a URL is shown as its plain text.
        const std::string href = Attribute(static_cast<const MD_SPAN_A_DETAIL*>(detail)->href);
        // Links inside top-level headings or tables, or before the first topic, are shown as plain
        // text without a target.
        crossRef_ = StartsWith(href, "#") && InTopicBody();
        if (!crossRef_) return;
        linkTarget_ = href.substr(1);
        // Zero means the line of the link text is not known yet. Text sets it from the link's
        // first text.
        linkLine_ = 0;
    }

    void LeaveSpan(MD_SPANTYPE type, void*) {
        if (type == MD_SPAN_EM || type == MD_SPAN_STRONG || type == MD_SPAN_U) --emphasis_;
        if (type != MD_SPAN_A || !crossRef_) return;
        // A link with no text falls back to the last line seen.
        links.push_back({linkTarget_, linkLine_ != 0 ? linkLine_ : lastLine_});
        crossRef_ = false;
        linkTarget_.clear();
    }

    void Text(MD_TEXTTYPE type, std::string_view text) {
        // The line is noted before any early return, so code, headings and cells all move
        // lastLine_.
        NoteLine(text.data());
        if (inCode_) {
            if (type == MD_TEXT_NULLCHAR) {
                AppendUtf8(codeText_, kReplacement);
            } else {
                // Code text is kept raw. FixedLine later expands its tabs and replaces control
                // characters line by line.
                codeText_.append(text);
            }
            return;
        }
        std::string visible;
        switch (type) {
            case MD_TEXT_NORMAL:
            case MD_TEXT_CODE:
                AppendVisible(visible, text);
                break;
            case MD_TEXT_ENTITY:
                visible = DecodeEntity(text);
                break;
            case MD_TEXT_NULLCHAR:
                AppendUtf8(visible, kReplacement);
                break;
            case MD_TEXT_SOFTBR:
                visible = " ";
                break;
            case MD_TEXT_BR:
                // Headings and table cells stay on one line.
                visible = headingLevel_ == 0 && !InCell() ? "\n" : " ";
                break;
            default:  // raw HTML is not shown: it serves as comments
                return;
        }
        // Text goes to the open table cell first, then to a top-level heading, and otherwise to
        // the body of the current topic. Text before the first topic is dropped.
        if (InCell()) {
            table_->rows.back().back() += visible;
        } else if (headingLevel_ >= 1 && headingLevel_ <= 2) {
            if (headingLine_ == 0) headingLine_ = lastLine_;
            headingText_ += visible;
        } else if (!topics.empty()) {
            if (crossRef_ && linkLine_ == 0) linkLine_ = lastLine_;
            // Code style wins over emphasis, so code inside emphasis still shows as code.
            AppendSpan(visible, type == MD_TEXT_CODE ? SpanStyle::Code
                                : emphasis_ > 0      ? SpanStyle::Emphasis
                                                     : SpanStyle::Plain);
        }
    }

    // md4c hands most texts as pointers into the file, which tells their line.
    void NoteLine(const char* text) {
        // Texts that do not point into the source leave lastLine_ where it was.
        if (text < source_.data() || text >= source_.data() + source_.size()) return;
        const auto offset = static_cast<std::size_t>(text - source_.data());
        lastLine_ = static_cast<unsigned>(
            std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) - lineStarts_.begin());
    }

    bool InCell() const { return table_ && table_->inCell && !table_->rows.empty(); }
    bool InTopicBody() const {
        // Headings of level three and deeper count as body, so links in them work.
        return !topics.empty() && (headingLevel_ == 0 || headingLevel_ > 2) && !table_;
    }
    std::size_t Indent() const { return indents_.empty() ? 0 : indents_.back(); }

    void StartBlock(BlockKind kind) {
        block_.emplace();
        block_->kind = kind;
        block_->indent = Indent();
        // Inside a tight list blocks follow without a gap; everywhere else they are set off by
        // one.
        block_->gapBefore = lists_.empty() || !lists_.back().tight;
        // Only a text block takes the pending marker. It is placed at the marker's indent, and the
        // item's gap rule replaces the list's.
        if (!pendingMarker_.empty() && kind == BlockKind::Text) {
            block_->marker = std::move(pendingMarker_);
            block_->indent = markerIndent_;
            block_->gapBefore = itemGap_;
            pendingMarker_.clear();
        }
    }

    void FinishBlock() {
        if (!block_) return;
        const bool empty =
            block_->kind == BlockKind::Text && block_->spans.empty() && block_->marker.empty();
        if (!topics.empty() && !empty) topics.back().blocks.push_back(std::move(*block_));
        block_.reset();
    }

    void AppendSpan(const std::string& text, SpanStyle style) {
        if (!block_) StartBlock(BlockKind::Text);
        auto& spans = block_->spans;
        const std::string& target = crossRef_ ? linkTarget_ : std::string();
        // Consecutive texts with the same style and target are merged, so a link or sentence split
        // over several md4c callbacks stays one span.
        if (!spans.empty() && spans.back().style == style && spans.back().target == target) {
            spans.back().text += text;
            return;
        }
        HelpSpan span;
        span.text = text;
        span.style = style;
        span.target = target;
        spans.push_back(std::move(span));
    }

    void StartTopic() {
        HeadingKeys keys = SplitHeading(headingText_);
        // A heading without text has no line of its own, so the last line seen is used.
        const unsigned line = headingLine_ != 0 ? headingLine_ : lastLine_;
        if (!keys.hasBlock) {
            // A topic without help contexts or anchors is still kept, and the index still lists
            // it.
            problems.push_back(
                {line, "Überschrift ohne Hilfekontext {#hc-…}: " + Quoted(keys.title)});
        }
        for (const auto& token : keys.badTokens) {
            problems.push_back({line, "Ungültige Angabe " + Quoted(token) + " in der Überschrift " +
                                          Quoted(keys.title)});
        }
        if (keys.title.empty()) {
            problems.push_back({line, "Überschrift ohne Text"});
            // An empty title is reported and given "?" so the index entry for it has something to
            // show.
            keys.title = "?";
        }
        HelpTopic topic;
        topic.title = std::move(keys.title);
        topic.contexts = std::move(keys.contexts);
        topic.anchors = std::move(keys.anchors);
        topic.line = line;
        topics.push_back(std::move(topic));
    }

    // A list item that starts with a code block or table shows its marker on a line of its own.
    void FlushMarker() {
        if (pendingMarker_.empty()) return;
        StartBlock(BlockKind::Text);
        FinishBlock();
    }

    void FinishCode() {
        inCode_ = false;
        // Code before the first topic is dropped, but inCode_ is cleared first so later text is
        // not taken for code.
        if (topics.empty()) return;
        FlushMarker();
        HelpBlock block;
        block.kind = BlockKind::Fixed;
        block.indent = Indent();
        block.gapBefore = lists_.empty() || !lists_.back().tight;
        std::string_view rest = codeText_;
        // The text of the last line ends in a line end too.
        if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
        while (true) {
            const auto end = rest.find('\n');
            block.lines.push_back(FixedLine(rest.substr(0, end)));
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        topics.back().blocks.push_back(std::move(block));
    }

    // A table shows as fixed lines: columns as wide as their widest cell, a rule under the
    // header row.
    void FinishTable() {
        Table table = std::move(*table_);
        table_.reset();
        if (topics.empty() || table.rows.empty()) return;
        FlushMarker();
        std::vector<std::size_t> widths;
        for (const auto& row : table.rows) {
            // Rows may have different numbers of cells. The table is as wide as its longest row,
            // and missing cells count as empty.
            if (widths.size() < row.size()) widths.resize(row.size(), 0);
            for (std::size_t c = 0; c < row.size(); ++c) {
                widths[c] = std::max(widths[c], Utf8CellWidth(row[c]));
            }
        }
        HelpBlock block;
        block.kind = BlockKind::Fixed;
        block.indent = Indent();
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            std::string line;
            for (std::size_t c = 0; c < widths.size(); ++c) {
                const std::string cell = c < table.rows[r].size() ? table.rows[r][c] : "";
                const std::size_t pad = widths[c] - Utf8CellWidth(cell);
                const MD_ALIGN align = c < table.aligns.size() ? table.aligns[c] : MD_ALIGN_LEFT;
                // Example: a column 5 cells wide holding "F1" has pad 3. Right alignment puts all
                // 3 spaces before the text, centring puts 1 before and 2 after, and left alignment
                // puts all 3 after.
                const std::size_t left = align == MD_ALIGN_RIGHT    ? pad
                                         : align == MD_ALIGN_CENTER ? pad / 2
                                                                    : 0;
                // The separator and the rule's crossing are both three cells wide, so the columns
                // line up with the rule.
                if (c > 0) line += " │ ";
                line.append(left, ' ').append(cell).append(pad - left, ' ');
            }
            // Padding at the end of a line is trimmed. An empty line stays empty, since npos + 1
            // is 0.
            line.erase(line.find_last_not_of(' ') + 1);
            block.lines.push_back(std::move(line));
            if (r == 0) {
                std::string rule;
                for (std::size_t c = 0; c < widths.size(); ++c) {
                    if (c > 0) rule += "─┼─";
                    for (std::size_t i = 0; i < widths[c]; ++i) rule += "─";
                }
                block.lines.push_back(std::move(rule));
            }
        }
        topics.back().blocks.push_back(std::move(block));
    }

    std::string_view source_;
    std::vector<std::size_t> lineStarts_;
    unsigned lastLine_ = 1;

    unsigned headingLevel_ = 0;  // of the heading being read; 0 outside headings
    std::string headingText_;
    unsigned headingLine_ = 0;

    std::optional<HelpBlock> block_;
    int emphasis_ = 0;
    bool crossRef_ = false;
    std::string linkTarget_;
    unsigned linkLine_ = 0;

    bool inCode_ = false;
    std::string codeText_;
    std::optional<Table> table_;

    std::vector<List> lists_;
    std::vector<std::size_t> indents_;  // where the text of the enclosing items and quotes starts
    std::string pendingMarker_;         // the marker of an item whose first block is to come
    std::size_t markerIndent_ = 0;
    bool itemGap_ = true;
};

// The first malformed UTF-8 sequence, reported once: a file saved in another encoding.
std::optional<HelpProblem> CheckEncoding(std::string_view text) {
    unsigned line = 1;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        if (text[pos] == '\n') ++line;
        // DecodeUtf8 returns the replacement character for malformed bytes. A properly encoded
        // U+FFFD in the text is not counted as malformed.
        if (DecodeUtf8(text, pos) == kReplacement && text.substr(start, 3) != "\xEF\xBF\xBD") {
            return HelpProblem{line, "Kein gültiges UTF-8"};
        }
    }
    return std::nullopt;
}

std::string TopicTarget(const HelpTopic& topic) {
    // The first help context is preferred, written in decimal so FindTarget parses it back.
    // Example: context 0xFF03 gives "hc-65283".
    if (!topic.contexts.empty()) return kContextPrefix + std::to_string(topic.contexts.front());
    if (!topic.anchors.empty()) return topic.anchors.front();
    return {};
}

}  // namespace

std::string ProblemText(const HelpProblem& problem) {
    if (problem.line == 0) return problem.text;
    return "Zeile " + std::to_string(problem.line) + ": " + problem.text;
}

HelpDocument HelpDocument::Parse(std::string_view markdown) {
    HelpDocument document;
    // A file above the limit is not parsed at all. Complete still runs, with no links and without
    // reporting missing keys, so the document gets its index and the only problem is the size.
    if (markdown.size() > kMaxFileSize) {
        document.problems_.push_back({0, "Die Hilfedatei ist größer als " +
                                             std::to_string(kMaxFileSize / (1024 * 1024)) +
                                             " MB und wird nicht gelesen"});
        document.Complete({}, false);
        return document;
    }
    MarkdownReader reader(markdown);
    if (!reader.Run()) {
        reader.problems.push_back({0, "Die Hilfedatei konnte nicht vollständig gelesen werden"});
    }
    // The encoding problem is added after parsing. Complete's sort later puts it at its line.
    if (auto encoding = CheckEncoding(markdown)) reader.problems.push_back(std::move(*encoding));
    document.topics_ = std::move(reader.topics);
    document.problems_ = std::move(reader.problems);
    document.Complete(reader.links, true);
    return document;
}

std::optional<HelpDocument> HelpDocument::Load(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) return std::nullopt;
    std::string text;
    char buffer[64 * 1024];
    // Never more than one byte past the limit is read.
    while (text.size() <= kMaxFileSize) {
        const std::size_t want = std::min(sizeof buffer, kMaxFileSize + 1 - text.size());
        const std::size_t got = std::fread(buffer, 1, want, file.get());
        text.append(buffer, got);
        if (got < want) break;
    }
    // A directory opens but cannot be read.
    if (std::ferror(file.get())) return std::nullopt;
    return Parse(text);
}

void HelpDocument::Complete(const std::vector<HelpLinkUse>& links, bool reportMissing) {
    // Keys twice: the first topic keeps them.
    for (std::size_t t = 0; t < topics_.size(); ++t) {
        const HelpTopic& topic = topics_[t];
        for (const std::uint16_t ctx : topic.contexts) {
            // The dereference holds because topic t itself has ctx. FindContext returns the first
            // such topic in file order, so only later topics are reported.
            const std::size_t first = *FindContext(ctx);
            if (first == t) continue;
            problems_.push_back({topic.line, "Hilfekontext " + std::to_string(ctx) +
                                                 " steht schon bei " +
                                                 Quoted(topics_[first].title) + " (Zeile " +
                                                 std::to_string(topics_[first].line) + ")"});
        }
        for (const std::string& anchor : topic.anchors) {
            const std::size_t first = *FindAnchor(anchor);
            if (first == t) continue;
            problems_.push_back({topic.line, "Anker #" + anchor + " steht schon bei " +
                                                 Quoted(topics_[first].title) + " (Zeile " +
                                                 std::to_string(topics_[first].line) + ")"});
        }
    }

    if (const auto found = FindAnchor(kIndexAnchor)) {
        index_ = *found;
    } else {
        if (reportMissing) {
            problems_.push_back({0, std::string("Kein Thema trägt {#") + kIndexAnchor + "}"});
        }
        HelpTopic index;
        index.title = "Index";
        index.anchors.push_back(kIndexAnchor);
        topics_.push_back(std::move(index));
        index_ = topics_.size() - 1;
    }
    // Only the missing key is reported. Without the topic, ShowHelpOnHelp returns its note
    // instead.
    if (reportMissing && !HelpOnHelpTopic()) {
        problems_.push_back({0, std::string("Kein Thema trägt {#") + kHelpOnHelpAnchor + "}"});
    }

    // The index ends in a list of every other topic, in file order.
    std::vector<HelpBlock> entries;
    for (std::size_t t = 0; t < topics_.size(); ++t) {
        if (t == index_) continue;
        HelpBlock entry;
        entry.marker = "•";
        // Only the first entry is set off from the text above, so the list reads as one block.
        entry.gapBefore = entries.empty();
        HelpSpan span;
        span.text = topics_[t].title;
        span.target = TopicTarget(topics_[t]);
        // The topic number is set directly, so entries work even for topics without keys or with
        // keys a former topic already took.
        span.topic = t;
        entry.spans.push_back(std::move(span));
        entries.push_back(std::move(entry));
    }
    auto& indexBlocks = topics_[index_].blocks;
    indexBlocks.insert(indexBlocks.end(), std::make_move_iterator(entries.begin()),
                       std::make_move_iterator(entries.end()));

    for (auto& topic : topics_) {
        for (auto& block : topic.blocks) {
            for (auto& span : block.spans) {
                // Spans the index entries already resolved are skipped. An unknown target leaves
                // topic empty, and FollowSelected then reports a broken link.
                if (!span.target.empty() && !span.topic) span.topic = FindTarget(span.target);
            }
        }
    }
    // Only links gathered in the topic bodies are checked, each reported at its own line.
    for (const auto& link : links) {
        if (!FindTarget(link.target)) {
            problems_.push_back({link.line, "Verweisziel #" + link.target + " gibt es nicht"});
        }
    }
    // Sorting is stable, so problems on the same line keep the order they were found in, and
    // line-0 problems come first.
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const HelpProblem& a, const HelpProblem& b) { return a.line < b.line; });
}

std::optional<std::size_t> HelpDocument::FindContext(std::uint16_t helpCtx) const {
    // Searches in file order, so the first topic with the context wins.
    for (std::size_t t = 0; t < topics_.size(); ++t) {
        const auto& contexts = topics_[t].contexts;
        if (std::find(contexts.begin(), contexts.end(), helpCtx) != contexts.end()) return t;
    }
    return std::nullopt;
}

std::optional<std::size_t> HelpDocument::FindAnchor(std::string_view name) const {
    for (std::size_t t = 0; t < topics_.size(); ++t) {
        const auto& anchors = topics_[t].anchors;
        if (std::find(anchors.begin(), anchors.end(), name) != anchors.end()) return t;
    }
    return std::nullopt;
}

std::optional<std::size_t> HelpDocument::FindTarget(std::string_view target) const {
    // A "hc-" target is always read as a context number, and one that fails to parse finds
    // nothing. Anchors cannot start with "hc-", so no anchor lookup is needed.
    if (StartsWith(target, kContextPrefix)) {
        const auto ctx = ParseContextNumber(target.substr(std::string_view(kContextPrefix).size()));
        return ctx ? FindContext(*ctx) : std::nullopt;
    }
    // An empty target, such as that of an index entry for a topic without keys, matches nothing.
    if (target.empty()) return std::nullopt;
    return FindAnchor(target);
}

}  // namespace sora::ui
