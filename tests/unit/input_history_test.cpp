/*
 * Checks InputHistory, which keeps a separate list of entered texts for each number passed to Add.
 * Each list is newest first, holds each text once, drops empty or blank texts and keeps at most
 * twenty entries.
 */
#include "ui/model/input_history.h"

#include <gtest/gtest.h>

namespace sora::ui {
namespace {

using Entries = std::vector<std::string>;

TEST(InputHistory, PutsTheNewestFirstOnceAndForgetsBlankTexts) {
    InputHistory history;
    // The second "*.*" moves to the front instead of appearing twice.
    for (const char* text : {"*.*", "a.txt", "", "  ", "b.txt", "*.*"}) history.Add(11, text);
    EXPECT_EQ(history.Entries(11), (Entries{"*.*", "b.txt", "a.txt"}));
    EXPECT_TRUE(history.Entries(12).empty());
    history.Add(12, "x");
    EXPECT_EQ(history.Entries(12), Entries{"x"});
    EXPECT_EQ(history.Entries(11).size(), 3u);
}

TEST(InputHistory, KeepsTheTwentyNewestEntries) {
    InputHistory history;
    for (int i = 1; i <= 25; ++i) history.Add(11, std::to_string(i));
    const Entries& entries = history.Entries(11);
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries.front(), "25");
    // Adding 1 to 25 leaves 25 down to 6.
    EXPECT_EQ(entries.back(), "6");
    // An entry that is already there comes to the front without pushing one out.
    history.Add(11, "6");
    EXPECT_EQ(history.Entries(11).size(), 20u);
    EXPECT_EQ(history.Entries(11).front(), "6");
    EXPECT_EQ(history.Entries(11).back(), "7");
}

}  // namespace
}  // namespace sora::ui
