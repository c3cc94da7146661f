/*
 * Checks how HelpDocument::Parse turns Markdown help text into topics. Each heading starts a topic
 * and its {#anchor #hc-N} keys are read, the body becomes blocks of styled spans with cross
 * references, references and lookups by anchor or context number are resolved, and each problem is
 * listed with its line. Dump flattens a topic into one string per block, or one per line for fixed
 * blocks, so a whole topic is compared in one expectation. Further tests cover the generated
 * index, control characters and entities, tables and lists, and HelpDocument::Load with its size
 * limit.
 */
#include "ui/model/help_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace sora::ui {
namespace {

// One line a block: "P" text, "H" sub-heading, "F" fixed (one line each), "R" rule;
// "~" instead of ":" when the block has no gap before it. Emphasis shows as *x*, code as
// `x`, a cross reference as [x](#target→topic) or [x](#target→-) when it leads nowhere.
std::vector<std::string> Dump(const HelpTopic& topic) {
    std::vector<std::string> lines;
    for (const HelpBlock& block : topic.blocks) {
        // Any kind other than Text, SubHeading and Fixed prints as "R".
        const std::string kind = block.kind == BlockKind::Text         ? "P"
                                 : block.kind == BlockKind::SubHeading ? "H"
                                 : block.kind == BlockKind::Fixed      ? "F"
                                                                       : "R";
        // The indent becomes that many spaces and a marker gets one trailing space, so an item of
        // indent 3 with marker "-" and no gap starts "P~    - ", as in the table test below.
        const std::string head = kind + (block.gapBefore ? ": " : "~ ") +
                                 std::string(block.indent, ' ') +
                                 (block.marker.empty() ? "" : block.marker + " ");
        // A fixed block keeps its text in lines, not spans, and each line gets its own entry with
        // the same head, so the two-line code block of the control-character test dumps as two
        // "F:" entries.
        if (block.kind == BlockKind::Fixed) {
            for (const auto& line : block.lines) lines.push_back(head + line);
            continue;
        }
        std::string text;
        for (const HelpSpan& span : block.spans) {
            // Links are checked first, so a link's own style never shows; an unresolved topic
            // prints as "-".
            if (span.IsLink()) {
                text += "[" + span.text + "](#" + span.target + "→" +
                        (span.topic ? std::to_string(*span.topic) : "-") + ")";
            } else if (span.style == SpanStyle::Emphasis) {
                text += "*" + span.text + "*";
            } else if (span.style == SpanStyle::Code) {
                text += "`" + span.text + "`";
            } else {
                text += span.text;
            }
        }
        lines.push_back(head + text);
    }
    return lines;
}

// Text before the first heading is dropped. The index heading carries only {#index} and the second
// heading the contexts 64 and 0x5B (91). No heading carries {#hilfe}, which is the one problem
// expected below.
const char* const kTwoTopics = R"(<!-- the text before the first topic is not shown -->
Einleitung ohne Thema.

# Index {#index}

Alle **Themen** der Hilfe:

## Leistung (W) {#hc-64 #hc-0x5B}

Die *Leistung* des Senders
steht im [Index](#index), die `Formel`
ist:

    P = U · I

### Einheiten

- Watt
- Milliwatt, siehe [hier](#hc-91)
)";

TEST(HelpDocument, ReadsTopicsWithTheirBlocksAndCrossReferences) {
    const HelpDocument doc = HelpDocument::Parse(kTwoTopics);

    ASSERT_EQ(doc.Topics().size(), 2u);
    const HelpTopic& index = doc.Topics()[0];
    const HelpTopic& power = doc.Topics()[1];
    EXPECT_EQ(index.title, "Index");
    EXPECT_EQ(index.anchors, std::vector<std::string>{"index"});
    EXPECT_EQ(index.line, 4u);
    EXPECT_EQ(power.title, "Leistung (W)");
    // Contexts keep their written order, with the hexadecimal one converted.
    EXPECT_EQ(power.contexts, (std::vector<std::uint16_t>{64, 91}));

    // The wrapped source lines join with a space, both ** and * give Emphasis, "-" items show as
    // "•" and consecutive items have no gap. #index resolves to topic 0 and #hc-91 to topic 1.
    EXPECT_EQ(Dump(power), (std::vector<std::string>{
                               "P: Die *Leistung* des Senders steht im [Index](#index→0), die "
                               "`Formel` ist:",
                               "F: P = U · I",
                               "H: Einheiten",
                               "P: • Watt",
                               "P~ • Milliwatt, siehe [hier](#hc-91→1)",
                           }));
    // The index ends in a list of every other topic.
    EXPECT_EQ(Dump(index), (std::vector<std::string>{
                               "P: Alle *Themen* der Hilfe:",
                               "P: • [Leistung (W)](#hc-64→1)",
                           }));
    // The index is the topic that carries {#index}, here the first.
    EXPECT_EQ(doc.IndexTopic(), 0u);

    // Only the missing {#hilfe} is reported; the text before the first heading causes no problem.
    ASSERT_EQ(doc.Problems().size(), 1u);
    EXPECT_EQ(ProblemText(doc.Problems()[0]), "Kein Thema trägt {#hilfe}");
}

TEST(HelpDocument, FindsTopicsByContextAndAnchor) {
    const HelpDocument doc = HelpDocument::Parse(kTwoTopics);
    struct Case {
        const char* target;
        std::optional<std::size_t> topic;
    };
    // Contexts are found by decimal or hexadecimal number, with either case in the 0x prefix and
    // the digits. Anchors match case-sensitively. An unknown number, a missing number, a number
    // above 65535 and an empty target find nothing.
    static const Case kCases[] = {
        {"hc-64", 1},
        {"hc-91", 1},
        {"hc-0x40", 1},
        {"hc-0X5b", 1},
        {"index", 0},
        {"Index", std::nullopt},
        {"hc-65", std::nullopt},
        {"hc-", std::nullopt},
        {"hc-70000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(doc.FindTarget(c.target), c.topic);
    }
    EXPECT_EQ(doc.FindContext(91), 1u);
    EXPECT_EQ(doc.FindContext(90), std::nullopt);
    // No heading carries {#hilfe}, so there is no help-on-help topic.
    EXPECT_EQ(doc.HelpOnHelpTopic(), std::nullopt);
}

TEST(HelpDocument, ReportsWhatIsWrongWithTheFileAndLine) {
    struct Case {
        const char* name;
        std::string markdown;
        std::vector<std::string> problems;
    };
    const std::string head = "# Index {#index #hilfe}\n\n";
    // "{a+b}" is not read as an attribute block and stays in the title. A reference is reported on
    // the line where it stands, here the second line of the paragraph. "12x" is no number, 65536
    // exceeds 16 bits, "hc-3" lacks its '#', while "#hc-4" is taken. 0x5 equals 5, so each repeat
    // names the first title and its line.
    const std::vector<Case> cases = {
        {"heading without contexts",
         head + "## Ohne Kontext\n\nText\n",
         {"Zeile 3: Überschrift ohne Hilfekontext {#hc-…}: »Ohne Kontext«"}},
        {"braces that are no attribute block",
         head + "## Formel {a+b}\n",
         {"Zeile 3: Überschrift ohne Hilfekontext {#hc-…}: »Formel {a+b}«"}},
        {"link to an unknown target",
         head + "Siehe dort\nund [hier](#hc-99), [da](#nirgends).\n",
         {"Zeile 4: Verweisziel #hc-99 gibt es nicht",
          "Zeile 4: Verweisziel #nirgends gibt es nicht"}},
        {"bad entries in the attribute block",
         head + "## A {#hc-12x #hc-65536 hc-3 #hc-4}\n",
         {"Zeile 3: Ungültige Angabe »#hc-12x« in der Überschrift »A«",
          "Zeile 3: Ungültige Angabe »#hc-65536« in der Überschrift »A«",
          "Zeile 3: Ungültige Angabe »hc-3« in der Überschrift »A«"}},
        {"context and anchor twice",
         head + "## A {#hc-5 #formeln}\n\n## B {#hc-0x5 #formeln}\n",
         {"Zeile 5: Hilfekontext 5 steht schon bei »A« (Zeile 3)",
          "Zeile 5: Anker #formeln steht schon bei »A« (Zeile 3)"}},
        {"no index, no help on help",
         "## A {#hc-1}\n",
         {"Kein Thema trägt {#index}", "Kein Thema trägt {#hilfe}"}},
        {"a file in another encoding",
         head + "Gr\xF6\xDF"
                "e\n",
         {"Zeile 3: Kein gültiges UTF-8"}},
        {"a sound file", head + "## A {#hc-1}\n\n[Index](#index) [A](#hc-0x1)\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HelpDocument doc = HelpDocument::Parse(c.markdown);
        std::vector<std::string> problems;
        for (const auto& p : doc.Problems()) {
            problems.push_back(ProblemText(p));
        }
        EXPECT_EQ(problems, c.problems);
    }
}

// A heading without keys still makes a topic. With no {#index} heading, an index is appended as
// the last topic and takes the anchor "index". Its entry for A links by A's context; the entry for
// B has an empty target yet resolves to topic 1 directly.
TEST(HelpDocument, KeepsTopicsWithoutKeysAndMakesTheMissingIndex) {
    const HelpDocument doc = HelpDocument::Parse("## A {#hc-1}\n\n## B\n\nText [A](#hc-1)\n");
    ASSERT_EQ(doc.Topics().size(), 3u);
    EXPECT_EQ(doc.Topics()[1].title, "B");
    EXPECT_EQ(doc.IndexTopic(), 2u);
    EXPECT_EQ(doc.FindAnchor("index"), 2u);
    EXPECT_EQ(Dump(doc.Topics()[2]), (std::vector<std::string>{
                                         "P: • [A](#hc-1→0)",
                                         "P~ • [B](#→1)",
                                     }));
}

TEST(HelpDocument, ShowsControlCharactersAsVisibleSubstitutes) {
    const HelpDocument doc = HelpDocument::Parse(
        "# A {#index #hilfe}\n\n"
        "rot\x1b[31m, csi \xC2\x9B"
        "2J, &#27; &auml;&#x263A;&unbekannt;\n\n"
        "```\n"
        "a\tb\x1b[0m\n"
        "ab\tc\n"
        "```\n");
    // ESC and the numeric reference &#27; both show as "←" and the two bytes after "csi" as
    // U+FFFD. Named and hexadecimal references are replaced, and an unknown one stays as written.
    // In fixed lines a tab moves to the next multiple of 8 columns, so "a" is followed by 7 spaces
    // and "ab" by 6.
    EXPECT_EQ(Dump(doc.Topics()[0]), (std::vector<std::string>{
                                         "P: rot←[31m, csi \uFFFD2J, ← ä☺&unbekannt;",
                                         "F: a       b←[0m",
                                         "F: ab      c",
                                     }));
}

TEST(HelpDocument, ShowsTablesAsFixedLinesAndListsWithTheirMarkers) {
    const HelpDocument doc = HelpDocument::Parse(
        "# A {#index #hilfe}\n\n"
        "| Band | E (V/m) |\n"
        "|------|--------:|\n"
        "| UKW  | 28 |\n"
        "| Kurzwelle | 1,5 |\n\n"
        "3. drei\n"
        "4. vier\n"
        "   - innen\n\n"
        "> zitiert\n\n"
        "---\n");
    // Each cell is padded to its column's widest cell ("Kurzwelle", 9, and "E (V/m)", 7), and the
    // column whose rule ends in ':' is right-aligned. "│" with a space on each side separates the
    // columns, and the rule row fills those spaces with "─", 10 and 8 wide. The ordered list keeps
    // its numbers from 3, the nested item keeps its "-" at indent 3, the quote shows at indent 2
    // and the rule has empty text.
    EXPECT_EQ(Dump(doc.Topics()[0]), (std::vector<std::string>{
                                         "F: Band      │ E (V/m)",
                                         "F: ──────────┼────────",
                                         "F: UKW       │      28",
                                         "F: Kurzwelle │     1,5",
                                         "P: 3. drei",
                                         "P~ 4. vier",
                                         "P~    - innen",
                                         "P:   zitiert",
                                         "R: ",
                                     }));
}

TEST(HelpDocument, LoadsAFileUpToItsSizeLimit) {
    test::TempWorkDir dir;
    // Load gives nothing for a missing path and for a directory.
    EXPECT_FALSE(HelpDocument::Load("fehlt.HLP"));
    std::filesystem::create_directory("ordner.HLP");
    EXPECT_FALSE(HelpDocument::Load("ordner.HLP"));

    test::WriteBytes("sora.HLP", "# Index {#index #hilfe}\n\n## A {#hc-7}\n");
    const auto doc = HelpDocument::Load("sora.HLP");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->FindContext(7), 1u);
    EXPECT_TRUE(doc->Problems().empty());

    // Only a file within the limit is read; a larger one leaves nothing but the index.
    std::string large = "# Index {#index #hilfe}\n\n## A {#hc-7}\n";
    // The padding 'x' characters become body text of topic A, and a file of exactly kMaxFileSize
    // bytes is still read.
    large.resize(HelpDocument::kMaxFileSize, 'x');
    test::WriteBytes("gross.HLP", large);
    EXPECT_EQ(HelpDocument::Load("gross.HLP")->FindContext(7), 1u);
    test::WriteBytes("gross.HLP", large + "x");
    // One byte more leaves a document with only an index topic and the size problem.
    const auto tooLarge = HelpDocument::Load("gross.HLP");
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->Topics().size(), 1u);
    EXPECT_EQ(tooLarge->FindContext(7), std::nullopt);
    ASSERT_EQ(tooLarge->Problems().size(), 1u);
    EXPECT_EQ(tooLarge->Problems()[0].text,
              "Die Hilfedatei ist größer als 4 MB und wird nicht gelesen");
}

}  // namespace
}  // namespace sora::ui
