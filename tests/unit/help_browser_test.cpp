/*
 * Checks the help browser on a three-topic document parsed once. The tests cover opening a topic
 * by number, walking and following cross references, going back through the history, and laying
 * the page out anew for a new width. OpenPower gives each test a browser 40 columns by 3 rows
 * showing the topic whose id carries 64; the leading comment lists its lines.
 */
#include "ui/model/help_browser.h"

#include <gtest/gtest.h>

#include <string>

namespace sora::ui {
namespace {

// Laid out 40 wide, "Leistung" has the lines
//  0 Leistung   2 Zeile eins.   4 Siehe Index und kaputt.   6 Mehr Text.   8 Noch mehr.
// 10 Hilfe
// with the cross references 0 "Index" and 1 "kaputt" on line 4 and 2 "Hilfe" on line 10.
const HelpDocument& Document() {
    // Static, so the document is parsed once for all tests.
    static const HelpDocument doc = HelpDocument::Parse(
        "# Index {#index}\n\nStart.\n\n"
        "## Leistung {#hc-64}\n\nZeile eins.\n\nSiehe [Index](#index) und [kaputt](#hc-99).\n\n"
        "Mehr Text.\n\nNoch mehr.\n\n[Hilfe](#hilfe)\n\n"
        "## Bedienung {#hilfe}\n\nTab wählt Verweise.\n");
    return doc;
}

HelpBrowser OpenPower() {
    HelpBrowser browser(Document());
    browser.Resize(40, 3);
    browser.Open(64);
    return browser;
}

TEST(HelpBrowser, OpensTheTopicOfTheContextElseTheIndexWithANote) {
    HelpBrowser browser = OpenPower();
    EXPECT_EQ(browser.Topic(), 1u);
    EXPECT_EQ(browser.Layout().lines[0].text, "Leistung");

    browser.Open(5);
    EXPECT_EQ(browser.Topic(), Document().IndexTopic());
    EXPECT_EQ(browser.Layout().lines[0].text, kNoHelpNote);
    EXPECT_EQ(browser.Layout().lines[2].text, "Index");
    EXPECT_FALSE(browser.Back());  // opening starts without history
}

TEST(HelpBrowser, TabWalksTheCrossReferencesAndScrollsThemIntoView) {
    HelpBrowser browser = OpenPower();
    enum Action { Next, Previous, ScrollHome };
    struct Step {
        Action action;
        std::optional<std::size_t> selected;
        std::size_t top;
    };
    static const Step kSteps[] = {
        {Next, 0, 2},
        {Next, 1, 2},
        {Next, 2, 8},
        {Next, 0, 4},  // round at the end
        {Previous, 2, 8},
        {Previous, 1, 4},
        {ScrollHome, std::nullopt, 0},  // a selection out of sight is given up
        {Next, 0, 2},
    };
    int number = 0;
    for (const Step& step : kSteps) {
        SCOPED_TRACE("step " + std::to_string(++number));
        if (step.action == Next) browser.SelectNext();
        if (step.action == Previous) browser.SelectPrevious();
        if (step.action == ScrollHome) browser.ScrollTo(0);
        EXPECT_EQ(browser.Selected(), step.selected);
        EXPECT_EQ(browser.Top(), step.top);
    }
}

TEST(HelpBrowser, FollowsCrossReferencesAndGoesBackToThePageAsItWas) {
    HelpBrowser browser = OpenPower();
    browser.ScrollTo(2);
    EXPECT_FALSE(browser.SelectAt(2, 5));  // the space before "Index"
    ASSERT_TRUE(browser.SelectAt(2, 17));  // "kaputt"
    // A link to a missing topic returns a note and keeps the current topic.
    EXPECT_EQ(browser.FollowSelected(), kBrokenLinkNote);
    EXPECT_EQ(browser.Topic(), 1u);

    ASSERT_TRUE(browser.SelectAt(2, 6));  // "Index"
    EXPECT_EQ(browser.FollowSelected(), "");
    EXPECT_EQ(browser.Topic(), 0u);
    EXPECT_EQ(browser.Top(), 0u);
    EXPECT_EQ(browser.Selected(), std::nullopt);

    EXPECT_EQ(browser.ShowHelpOnHelp(), "");
    EXPECT_EQ(browser.Topic(), 2u);

    // Back restores the topic, the scroll position and the selection as they were when the link
    // was followed.
    ASSERT_TRUE(browser.Back());
    EXPECT_EQ(browser.Topic(), 0u);
    ASSERT_TRUE(browser.Back());
    EXPECT_EQ(browser.Topic(), 1u);
    EXPECT_EQ(browser.Top(), 2u);
    EXPECT_EQ(browser.Selected(), 0u);
    EXPECT_FALSE(browser.Back());

    const HelpDocument withoutHelp = HelpDocument::Parse("# Index {#index}\n");
    HelpBrowser other(withoutHelp);
    EXPECT_EQ(other.ShowHelpOnHelp(), kNoHelpOnHelpNote);
}

TEST(HelpBrowser, LaysOutAnewForANewWidthKeepingTheSelectionInView) {
    HelpBrowser browser = OpenPower();
    browser.SelectPrevious();  // "Hilfe", the last one
    ASSERT_EQ(browser.Selected(), 2u);

    browser.Resize(12, 3);
    EXPECT_EQ(browser.Layout().lines[4].text, "Siehe Index");
    EXPECT_EQ(browser.Layout().lines[5].text, "und kaputt.");
    const LinkPart& help = browser.Layout().links[2].parts.front();
    EXPECT_EQ(help.line, 11u);
    EXPECT_GE(help.line, browser.Top());
    EXPECT_LT(help.line, browser.Top() + 3);
}

}  // namespace
}  // namespace sora::ui
