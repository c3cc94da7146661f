/*
 * Checks WriteTextFile and ReadTextFile in a fresh working directory. Writing converts UTF-8 to
 * code page 437 and ends every line with CR LF, even an empty last one. Reading splits on LF or CR
 * LF, keeps valid UTF-8 only when asked, and reports the error number when it fails.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace sora {
namespace {

TEST(TextFile, WritesCodePage437WithCrLfAndReadsEitherLineEnd) {
    test::TempWorkDir dir;
    ASSERT_EQ(WriteTextFile("out.txt", {"Dämpfung │", ""}), 0);
    EXPECT_EQ(test::ReadBytes("out.txt"), "D\x84mpfung \xB3\r\n\r\n");

    test::WriteBytes("lf.txt", "a\nb\r\nc");
    const TextReadResult read = ReadTextFile("lf.txt");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.lines, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TextFile, TakesAUtf8FileAsUtf8OnlyWhenAskedTo) {
    test::TempWorkDir dir;
    test::WriteBytes("u.txt", "───────\r\n");
    EXPECT_EQ(ReadTextFile("u.txt", TextEncoding::Cp437OrUtf8).lines[0], "───────");
    test::WriteBytes("c.txt", "\xC4\xC4\xC4\r\n");
    EXPECT_EQ(ReadTextFile("c.txt", TextEncoding::Cp437OrUtf8).lines[0], "───");
}

TEST(TextFile, ReportsTheErrorNumberOfAMissingFile) {
    test::TempWorkDir dir;
    const TextReadResult read = ReadTextFile("missing.txt");
    EXPECT_FALSE(read.ok);
    // 2 is ENOENT, the error number for a file that does not exist.
    EXPECT_EQ(read.errorNumber, 2);
}

}  // namespace
}  // namespace sora
