/*
 * Checks the German texts for byte counts, dates and a one-line file description, and the two ways
 * long texts are cut to a number of screen cells.
 */
#include "ui/model/file_info_line.h"

#include <gtest/gtest.h>

#include "platform/cell_width.h"
#include "ui/model/fit_text.h"

namespace sora::ui {
namespace {

TEST(FormatByteCount, GroupsThousandsWithDots) {
    struct Case {
        std::uint64_t bytes;
        const char* text;
    };
    static const Case kCases[] = {
        {0, "0 Bytes"},
        {1, "1 Byte"},
        {999, "999 Bytes"},
        {1000, "1.000 Bytes"},
        {1234, "1.234 Bytes"},
        {1234567, "1.234.567 Bytes"},
        {18446744073709551615u, "18.446.744.073.709.551.615 Bytes"},
    };
    // Thousands are separated by dots, one byte takes the singular, and even the largest 64-bit
    // value formats.
    for (const Case& c : kCases) EXPECT_EQ(FormatByteCount(c.bytes), c.text);
}

TEST(FileInfoLine, ShowsNameSizeAndTimeAtTheRightEnd) {
    const DateTime moment{2026, 12, 13, 14, 5, 59};
    EXPECT_EQ(FormatDateTime({2026, 1, 2, 3, 4, 5}), "02.01.2026 03:04");
    // The name stays left while size and time are right-aligned to the given width; a directory
    // shows "Verzeichnis" in place of its size.
    EXPECT_EQ(FileInfoLine("/home/anna/ergebnis.txt", false, 1234, moment, 60),
              "/home/anna/ergebnis.txt        1.234 Bytes  13.12.2026 14:05");
    EXPECT_EQ(FileInfoLine("/home/anna/briefe", true, 4096, moment, 50),
              "/home/anna/briefe    Verzeichnis  13.12.2026 14:05");
    // A long name loses its beginning; the line keeps its width.
    const std::string line =
        FileInfoLine("/" + std::string(80, 'v') + "/ergebnis.txt", false, 7, moment, 60);
    EXPECT_EQ(Utf8CellWidth(line), 60u);
    // The cut-off start is replaced by "…", which takes one cell.
    EXPECT_EQ(line, "…vvvvvvvvvvvvvvvvvvv/ergebnis.txt  7 Bytes  13.12.2026 14:05");
}

TEST(FitText, CutsByScreenCellsAndShowsControlCharacters) {
    struct Case {
        std::string text;
        std::size_t cells;
        const char* right;  // FitToCells
        const char* left;   // FitPathToCells
    };
    const Case kCases[] = {
        {"/a/b.txt", 20, "/a/b.txt", "/a/b.txt"},
        {"/lang/name.txt", 10, "/lang/name", "…/name.txt"},
        {"漢字ab", 3, "漢", "…ab"},
        {"a\x1b[2Jb", 4, "a^[[", "…2Jb"},
        {"abc", 0, "", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // FitToCells keeps the start and FitPathToCells keeps the end. In 3 cells "漢字ab" gives
        // "漢", because "字" would need a fourth cell, and "…ab" from the other side. The escape
        // character appears as "^[" and counts two cells.
        EXPECT_EQ(FitToCells(c.text, c.cells), c.right);
        EXPECT_EQ(FitPathToCells(c.text, c.cells), c.left);
    }
}

}  // namespace
}  // namespace sora::ui
