/*
 * Checks TextBuffer's edits, undo, redo and modified state against plain std::string models.
 * ExpectMatches compares text, line count and each line's start, end and lookup with what
 * LineStartsOf derives from the expected string. Fill loads the starting text through PrepareFill
 * and FinishFill, which the cases show leaves nothing to undo. The table test replays scripted
 * operations, the random test checks 3000 steps against a history of texts, and the last test
 * follows the save point.
 */
#include "ui/model/text_buffer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace sora::ui {
namespace {

// Line starts are 0 plus the position after each '\n'. Both "ab\ncd" and "ab\n" give {0, 3}, so a
// trailing line end adds an empty last line.
std::vector<std::size_t> LineStartsOf(const std::string& text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') starts.push_back(i + 1);
    }
    return starts;
}

// The buffer's text, line starts and line lookup against a plain string.
void ExpectMatches(const TextBuffer& buffer, const std::string& expected) {
    ASSERT_EQ(buffer.Text(), expected);
    const auto starts = LineStartsOf(expected);
    ASSERT_EQ(buffer.LineCount(), starts.size());
    for (std::size_t line = 0; line < starts.size(); ++line) {
        ASSERT_EQ(buffer.LineStart(line), starts[line]) << "line " << line;
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] - 1 : expected.size();
        ASSERT_EQ(buffer.LineEnd(line), end) << "line " << line;
        ASSERT_EQ(buffer.LineOf(starts[line]), line);
        // Both ends must map back to the line, so the position of a '\n' belongs to the line it
        // ends.
        ASSERT_EQ(buffer.LineOf(end), line);
    }
}

void Fill(TextBuffer& buffer, const std::string& text) {
    // The buffer hands out room for exactly text.size() bytes, and FinishFill is told how many
    // were written.
    char* data = buffer.PrepareFill(text.size());
    text.copy(data, text.size());
    buffer.FinishFill(text.size());
}

// One scripted step: pos is used by Insert and Erase, text only by Insert, count only by Erase.
struct Op {
    enum Kind { Insert, Erase, Undo, Redo } kind;
    std::size_t pos;
    std::string text;   // Insert
    std::size_t count;  // Erase
};
Op Ins(std::size_t pos, std::string text) { return {Op::Insert, pos, std::move(text), 0}; }
Op Del(std::size_t pos, std::size_t count) { return {Op::Erase, pos, "", count}; }
const Op kUndo{Op::Undo, 0, "", 0};
const Op kRedo{Op::Redo, 0, "", 0};

TEST(TextBuffer, EditsUndoAndRedoKeepTextAndLineStartsExact) {
    struct Case {
        const char* name;
        std::string start;
        std::vector<Op> ops;
        std::string expected;
    };
    // Example, "edits far apart": after "x\n" goes before "8" and "y" goes to 0, Del(4, 4) removes
    // "3\n4\n", and "z" at 9 lands before "7". In "undo then redo", each plain Insert or Erase is
    // its own step, so two undos reach "ab\ncd" and one redo restores "ab\nX\ncd".
    static const Case kCases[] = {
        {"insert into an empty text", "", {Ins(0, "ab\ncd")}, "ab\ncd"},
        {"insert a line break mid-line", "abc\ndef", {Ins(1, "\n")}, "a\nbc\ndef"},
        {"insert several lines", "x\ny", {Ins(2, "1\n2\n3\n")}, "x\n1\n2\n3\ny"},
        {"insert at the end without a line end", "a\nb", {Ins(3, "c")}, "a\nbc"},
        {"erase across lines", "ab\ncd\nef\ngh", {Del(1, 7)}, "a\ngh"},
        {"erase a line end joins lines", "ab\ncd", {Del(2, 1)}, "abcd"},
        {"erase the last line end", "ab\n", {Del(2, 1)}, "ab"},
        {"edits far apart",
         "1\n2\n3\n4\n5\n6\n7\n8",
         {Ins(14, "x\n"), Ins(0, "y"), Del(4, 4), Ins(9, "z")},
         "y1\n2\n5\n6\nz7\nx\n8"},
        {"undo an erase across lines", "ab\ncd\nef", {Del(1, 5), kUndo}, "ab\ncd\nef"},
        {"undo then redo", "ab\ncd", {Ins(2, "\nX"), Del(0, 1), kUndo, kUndo, kRedo}, "ab\nX\ncd"},
        {"new edit after undo drops redo",
         "abc",
         {Ins(3, "d"), kUndo, Ins(0, "\n"), kRedo},
         "\nabc"},
        {"undo with nothing to undo", "a\nb", {kUndo, kRedo}, "a\nb"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TextBuffer buffer;
        Fill(buffer, c.start);
        ExpectMatches(buffer, c.start);
        for (const auto& op : c.ops) {
            switch (op.kind) {
                case Op::Insert:
                    buffer.Insert(op.pos, op.text);
                    break;
                case Op::Erase:
                    buffer.Erase(op.pos, op.count);
                    break;
                case Op::Undo:
                    buffer.Undo();
                    break;
                case Op::Redo:
                    buffer.Redo();
                    break;
            }
        }
        ExpectMatches(buffer, c.expected);
    }
}

TEST(TextBuffer, RandomEditsMatchAPlainStringModel) {
    // A fixed seed makes a failing round reproducible.
    std::mt19937 random(20240611);
    TextBuffer buffer;
    Fill(buffer, "first\nsecond\n\nfourth");
    std::vector<std::string> history{buffer.Text()};  // the text after each step
    // done indexes the history entry the buffer should now show; entries after it are what Redo
    // can bring back.
    std::size_t done = 0;
    const char* pieces[] = {"a", "\n", "xy\nz", "\n\n", "long line text", "q"};
    for (int round = 0; round < 3000; ++round) {
        std::string text = history[done];
        // 0 to 3 insert, 4 to 6 erase, 7 and 8 undo, 9 redo. An erase drawn on an empty text falls
        // through to the undo branch.
        const int choice = static_cast<int>(random() % 10);
        if (choice < 4) {
            const std::size_t pos = random() % (text.size() + 1);
            const std::string piece = pieces[random() % 6];
            buffer.Insert(pos, piece);
            text.insert(pos, piece);
        } else if (choice < 7 && !text.empty()) {
            const std::size_t pos = random() % text.size();
            // Erases 1 to 12 characters and never past the end; at pos 3 of a 5-character text the
            // count is 1 or 2.
            const std::size_t count = 1 + random() % std::min<std::size_t>(12, text.size() - pos);
            buffer.Erase(pos, count);
            text.erase(pos, count);
        } else if (choice < 9) {
            if (done > 0) {
                buffer.Undo();
                --done;
            }
            ASSERT_NO_FATAL_FAILURE(ExpectMatches(buffer, history[done])) << "round " << round;
            continue;
        } else {
            if (done + 1 < history.size()) {
                buffer.Redo();
                ++done;
            }
            ASSERT_NO_FATAL_FAILURE(ExpectMatches(buffer, history[done])) << "round " << round;
            continue;
        }
        if (text == history[done]) continue;  // nothing was recorded
        // A new edit discards the redo entries, just as the buffer must.
        history.resize(done + 1);
        history.push_back(text);
        ++done;
        ASSERT_NO_FATAL_FAILURE(ExpectMatches(buffer, text)) << "round " << round;
    }
}

TEST(TextBuffer, ModifiedIsExactAcrossUndoRedoAndTyping) {
    TextBuffer buffer;
    Fill(buffer, "abc");
    EXPECT_FALSE(buffer.IsModified());
    // UndoJoin::Typing lets consecutive typed inserts merge into one undo step.
    buffer.Insert(3, "d", UndoJoin::Typing);
    buffer.Insert(4, "e", UndoJoin::Typing);
    EXPECT_TRUE(buffer.IsModified());
    buffer.Undo();  // the typed run is one step
    EXPECT_EQ(buffer.Text(), "abc");
    EXPECT_FALSE(buffer.IsModified());
    buffer.Redo();
    buffer.SetSavePoint();
    EXPECT_FALSE(buffer.IsModified());
    // Typing on after a save never joins the saved step.
    buffer.Insert(5, "f", UndoJoin::Typing);
    EXPECT_TRUE(buffer.IsModified());
    buffer.Undo();
    EXPECT_EQ(buffer.Text(), "abcde");
    EXPECT_FALSE(buffer.IsModified());
    // Back past the save point and a new edit there: the saved text cannot come back.
    buffer.Undo();
    // This edit drops the redo step back to the saved "abcde", so the save point can no longer be
    // reached and the buffer stays modified.
    buffer.Insert(0, "x");
    buffer.Undo();
    EXPECT_EQ(buffer.Text(), "abc");
    EXPECT_TRUE(buffer.IsModified());
}

}  // namespace
}  // namespace sora::ui
