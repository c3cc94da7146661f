/*
 * Checks LayoutTopic, which lays out a parsed topic for a width in terminal cells. The layout has
 * a heading line and an empty line, optionally a note above them, paragraphs and list items
 * wrapped with a hanging indent, and fixed lines kept as written. Cross references are located by
 * line and column for LinkAt. TopicOf parses a body under a heading that carries both keys, so the
 * body forms topic 0.
 */
#include "ui/model/help_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sora::ui {
namespace {

HelpTopic TopicOf(const std::string& body) {
    return HelpDocument::Parse("# Titel {#index #hilfe}\n\n" + body).Topics().front();
}

std::vector<std::string> Texts(const HelpLayout& layout) {
    std::vector<std::string> texts;
    for (const auto& line : layout.lines) texts.push_back(line.text);
    return texts;
}

TEST(HelpLayout, WrapsParagraphsAndListItemsToTheWidthInCells) {
    struct Case {
        const char* name;
        std::string body;
        std::size_t width;
        std::vector<std::string> lines;  // after the heading and its empty line
    };
    // Widths count cells, not bytes: an umlaut takes one, a wide character two, a combining accent
    // none, so the two accented e's plus " ab" make five cells and fit width 5. A word wider than
    // the line breaks every 8 cells. The marker "100. " takes all 5 cells, so it stands alone,
    // while "10. " hangs the next line by 4. Two trailing spaces force a break.
    const std::vector<Case> cases = {
        {"words",
         "Die Leistung wird in Watt angegeben.",
         12,
         {"Die Leistung", "wird in Watt", "angegeben."}},
        {"umlauts take one cell", "Größe Maß äöü", 10, {"Größe Maß", "äöü"}},
        {"wide characters take two", "漢字 漢字", 5, {"漢字", "漢字"}},
        {"combining accents take none", "e\u0301e\u0301 ab", 5, {"e\u0301e\u0301 ab"}},
        {"a word wider than the line is broken",
         "Feldstärkegrenzwert",
         8,
         {"Feldstär", "kegrenzw", "ert"}},
        {"hanging indent after the marker",
         "- eins zwei drei\n- vier",
         10,
         {"• eins", "  zwei", "  drei", "• vier"}},
        {"too narrow to hang: the marker on a line of its own", "100. ab", 5, {"100.", "ab"}},
        {"numbered items keep their numbers",
         "9. neun\n10. zehn elf",
         9,
         {"9. neun", "10. zehn", "    elf"}},
        {"a hard line break", "erste Zeile  \nzweite", 40, {"erste Zeile", "zweite"}},
        {"paragraphs are separated", "eins\n\nzwei", 40, {"eins", "", "zwei"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every layout starts with the title line and an empty line.
        std::vector<std::string> expected = {"Titel", ""};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Texts(LayoutTopic(TopicOf(c.body), c.width)), expected);
    }
}

TEST(HelpLayout, KeepsFixedLinesAsWrittenAndReportsTheWidestLine) {
    const HelpLayout layout =
        LayoutTopic(TopicOf("Text vorher\n\n    E = √(30·P·G) / d    [V/m]\n    kurz\n"), 10);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"Titel", "", "Text", "vorher", "",
                                                       "E = √(30·P·G) / d    [V/m]", "kurz"}));
    // 26 is the cell count of the long fixed line, more than the width of 10 at which the
    // paragraph above wraps.
    EXPECT_EQ(layout.widest, 26u);
    // Index 5 is that fixed line, after the title, an empty line, two wrapped lines and another
    // empty line; it is a single run in Fixed style.
    EXPECT_EQ(layout.lines[5].runs.size(), 1u);
    EXPECT_EQ(layout.lines[5].runs[0].style, HelpStyle::Fixed);
}

TEST(HelpLayout, PutsTheNoteAboveTheHeading) {
    const HelpLayout layout = LayoutTopic(TopicOf("Text"), 20, "Kein Thema dazu.");
    EXPECT_EQ(Texts(layout),
              (std::vector<std::string>{"Kein Thema dazu.", "", "Titel", "", "Text"}));
    EXPECT_EQ(layout.lines[0].runs[0].style, HelpStyle::Note);
    EXPECT_EQ(layout.lines[2].runs[0].style, HelpStyle::Heading);
}

TEST(HelpLayout, PlacesCrossReferencesAlsoWhereTheyWrap) {
    const HelpLayout layout =
        LayoutTopic(TopicOf("Siehe [die **Leistung**](#hc-64) und [Index](#index)."), 12);
    ASSERT_EQ(Texts(layout),
              (std::vector<std::string>{"Titel", "", "Siehe die", "Leistung und", "Index."}));
    // "die Leistung" wraps, so the first link has one part per line: "die" at column 6 after
    // "Siehe ", 3 wide, then "Leistung" at column 0, 8 wide.
    ASSERT_EQ(layout.links.size(), 2u);
    const LayoutLink& power = layout.links[0];
    EXPECT_EQ(power.target, "hc-64");
    EXPECT_EQ(power.topic, std::nullopt);  // no topic carries 64
    ASSERT_EQ(power.parts.size(), 2u);
    EXPECT_EQ(power.parts[0].line, 2u);
    EXPECT_EQ(power.parts[0].column, 6u);
    EXPECT_EQ(power.parts[0].width, 3u);
    EXPECT_EQ(power.parts[1].line, 3u);
    EXPECT_EQ(power.parts[1].column, 0u);
    EXPECT_EQ(power.parts[1].width, 8u);
    // #index resolves to topic 0.
    EXPECT_EQ(layout.links[1].topic, 0u);

    struct Hit {
        std::size_t line, column;
        std::optional<std::size_t> link;
    };
    static const Hit kHits[] = {{2, 5, std::nullopt}, {2, 6, 0}, {2, 8, 0}, {3, 7, 0},
                                {3, 8, std::nullopt}, {4, 0, 1}, {4, 4, 1}, {4, 5, std::nullopt},
                                {9, 0, std::nullopt}};
    for (const Hit& hit : kHits) {
        SCOPED_TRACE(std::to_string(hit.line) + ":" + std::to_string(hit.column));
        EXPECT_EQ(LinkAt(layout, hit.line, hit.column), hit.link);
    }

    // The runs carry the link, so the viewer can draw the selected one differently.
    const DisplayLine& first = layout.lines[2];
    ASSERT_EQ(first.runs.size(), 2u);
    // Runs hold byte offsets into the line's text, with begin inclusive and end exclusive.
    EXPECT_EQ(first.text.substr(first.runs[1].begin, first.runs[1].end - first.runs[1].begin),
              "die");
    EXPECT_EQ(first.runs[1].style, HelpStyle::Link);
    EXPECT_EQ(first.runs[1].link, 0u);
}

}  // namespace
}  // namespace sora::ui
