/*
 * Checks LineReader, which reads a file line by line with either line end, cuts lines longer than
 * a byte cap, stops with EFBIG once a file passes its size limit, reports errno when a file cannot
 * be opened, and can go back to an offset it reported through Tell. ReadAll drives the reader as
 * the program would: Open first, then ReadLine until it returns something other than Line, then
 * ErrorNumber. It collects what was delivered into an Outcome.
 */
#include "platform/line_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "support/temp_dir.h"

namespace sora {
namespace {

namespace fs = std::filesystem;

// Every line of a file, a cut line marked with a trailing "…", and how reading ended.
struct Outcome {
    std::vector<std::string> lines;
    LineReader::Result last;
    int error;
};

// Open returns 0 or an errno value. On failure the outcome keeps Result::Error and that errno, and
// no ReadLine is attempted.
Outcome ReadAll(const std::string& path, LineReader::Limits limits) {
    LineReader reader(limits);
    Outcome outcome{{}, LineReader::Result::Error, reader.Open(path)};
    if (outcome.error != 0) return outcome;
    std::string line;
    // The loop ends on the first End or Error, which stays in last so a test can tell a clean end
    // from a size-limit stop.
    while ((outcome.last = reader.ReadLine(line)) == LineReader::Result::Line) {
        // LineWasCut is asked after each delivered line, so the marker shows exactly which lines
        // went over the cap.
        outcome.lines.push_back(reader.LineWasCut() ? line + "…" : line);
    }
    // Read after the loop, so a file that stopped at the size limit gives its EFBIG here even
    // though every earlier line was delivered.
    outcome.error = reader.ErrorNumber();
    return outcome;
}

TEST(LineReader, CutsLongLinesAndStopsAtTheSizeLimit) {
    using R = LineReader::Result;
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> lines;
        R last;
        int error;
    };
    // Lines of at most 8 bytes, files of at most 32 bytes, a buffer smaller than a line.
    static const Case cases[] = {
        {"either line end, last line without one", "a\nb\r\n\nc", {"a", "b", "", "c"}, R::End, 0},
        {"a lone CR stays", "a\rb\n", {"a\rb"}, R::End, 0},
        {"exactly the cap with CR LF", "12345678\r\nx\n", {"12345678", "x"}, R::End, 0},
        {"longer lines are cut, the rest skipped",
         "123456789\nabcdefgh\r\r\nshort\n",
         {"12345678…", "abcdefgh…", "short"},
         R::End,
         0},
        {"a file of exactly the size limit", std::string(31, 'x') + "\n", {"xxxxxxxx…"}, R::End, 0},
        {"one byte more", std::string(33, 'x'), {}, R::Error, EFBIG},
        {"lines up to the limit are read", "ok\n" + std::string(40, 'x'), {"ok"}, R::Error, EFBIG},
    };
    // Traced: "12345678\r\n" is not cut because the CR LF does not count toward the 8 bytes, while
    // "abcdefgh\r\r\n" is cut because the first CR belongs to the line. 31 x's plus LF is exactly
    // 32 bytes and is read. 33 bytes fail before any line, and "ok\n" plus 40 bytes still yields
    // "ok" first.
    const LineReader::Limits limits{8, 32, 3};
    test::TempWorkDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes("data.txt", c.content);
        const Outcome outcome = ReadAll("data.txt", limits);
        EXPECT_EQ(outcome.lines, c.lines);
        EXPECT_EQ(outcome.last, c.last);
        EXPECT_EQ(outcome.error, c.error);
    }
}

TEST(LineReader, GivesUpQuicklyOnAFileThatNeverEnds) {
    test::TempWorkDir dir;
    // /dev/zero never ends and has no line end, so with default limits the reader must stop at the
    // size limit instead of reading forever.
    fs::create_symlink("/dev/zero", "endless.txt");
    // A FIFO with no writer; opening it for reading would normally wait for a writer.
    ASSERT_EQ(::mkfifo("pipe.txt", 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    const Outcome endless = ReadAll("endless.txt", {});
    EXPECT_EQ(endless.last, LineReader::Result::Error);
    EXPECT_EQ(endless.error, EFBIG);
    // A pipe nobody writes to reads as empty instead of blocking.
    const Outcome pipe = ReadAll("pipe.txt", {});
    EXPECT_EQ(pipe.last, LineReader::Result::End);
    // Both reads together must finish within two seconds, so neither may block on the FIFO or scan
    // /dev/zero to its end.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(LineReader, ReportsWhyAFileCannotBeOpened) {
    test::TempWorkDir dir;
    fs::create_directory("folder");
    EXPECT_EQ(ReadAll("missing.txt", {}).error, ENOENT);
    // A directory must be refused at Open with EISDIR instead of failing later at ReadLine.
    EXPECT_EQ(ReadAll("folder", {}).error, EISDIR);
}

TEST(LineReader, ReadsOnFromAnOffsetItToldBefore) {
    test::TempWorkDir dir;
    test::WriteBytes("data.txt", "first\r\nsecond\nthird\n");
    // A 4-byte buffer forces several refills per line, so Tell must give the logical line start,
    // not how far the buffer has read ahead.
    LineReader reader({8, 1024, 4});
    ASSERT_EQ(reader.Open("data.txt"), 0);
    std::string line;
    ASSERT_EQ(reader.ReadLine(line), LineReader::Result::Line);
    const std::uint64_t second = reader.Tell();
    // "first\r\n" is 7 bytes, so the offset counts both bytes of the CR LF.
    EXPECT_EQ(second, 7u);
    reader.ReadLine(line);
    reader.ReadLine(line);
    EXPECT_EQ(line, "third");
    // Seek must succeed for an offset Tell returned, and the next ReadLine starts exactly there.
    ASSERT_TRUE(reader.Seek(second));
    reader.ReadLine(line);
    EXPECT_EQ(line, "second");
}

}  // namespace
}  // namespace sora
