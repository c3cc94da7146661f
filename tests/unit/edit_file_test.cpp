/*
 * Tests loading and saving text files for the editor. LoadTextFile fills a TextBuffer and reports
 * a FileFormat, the encoding and line ends it detected. Passing that format back to SaveTextFile
 * makes an unchanged file round-trip byte for byte. The tests also cover the defaults for new and
 * empty files, refusals with German reasons, and failed saves that keep the old file. Rescue
 * copies are checked too. Tests run inside TempWorkDir, except the disk-full and read-only case,
 * which needs a SmallDisk mount.
 */
#include "ui/model/edit_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace sora::ui {
namespace {

namespace fs = std::filesystem;

TEST(EditFile, DetectsEncodingAndLineEndsAndWritesEveryFileBackByteForByte) {
    struct Case {
        const char* name;
        std::string bytes;
        FileEncoding encoding;
        LineEnds lineEnds;
        std::string text;  // as the editor holds it
    };
    // Pure ASCII is decided by its line ends: CR LF counts as code page 437, while LF or no line
    // end counts as UTF-8. Mixed line ends count as LF and keep their CRs in the text, so the save
    // reproduces them.
    static const Case kCases[] = {
        {"code page 437 with CR LF", "D\x84mpfung\r\n\xc4\xc4\r\n", FileEncoding::Cp437,
         LineEnds::CrLf, "Dämpfung\n──\n"},
        {"code page 437 with LF", "\x94l\n", FileEncoding::Cp437, LineEnds::Lf, "öl\n"},
        {"UTF-8 with LF", "D\xc3\xa4mpfung\nx", FileEncoding::Utf8, LineEnds::Lf, "Dämpfung\nx"},
        {"UTF-8 with CR LF", "\xe2\x82\xac\r\n", FileEncoding::Utf8, LineEnds::CrLf, "€\n"},
        {"ASCII with CR LF counts as code page 437", "a\r\nb", FileEncoding::Cp437, LineEnds::CrLf,
         "a\nb"},
        {"ASCII with LF counts as UTF-8", "a\nb\n", FileEncoding::Utf8, LineEnds::Lf, "a\nb\n"},
        {"ASCII without a line end counts as UTF-8", "abc", FileEncoding::Utf8, LineEnds::Lf,
         "abc"},
        {"mixed line ends keep their CRs", "a\r\nb\nc\r", FileEncoding::Utf8, LineEnds::Lf,
         "a\r\nb\nc\r"},
        {"control characters of a code page 437 file stay", "\x1b\x15\xe1\r\n", FileEncoding::Cp437,
         LineEnds::CrLf, "\x1b\x15ß\n"},
    };
    test::TempWorkDir dir;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes("file.txt", c.bytes);
        TextBuffer buffer;
        const FileLoadResult loaded = LoadTextFile("file.txt", buffer);
        ASSERT_TRUE(loaded.ok);
        EXPECT_FALSE(loaded.isNew);
        EXPECT_EQ(loaded.format.encoding, c.encoding);
        EXPECT_EQ(loaded.format.lineEnds, c.lineEnds);
        EXPECT_EQ(buffer.Text(), c.text);
        // Loading alone must not mark the buffer as modified.
        EXPECT_FALSE(buffer.IsModified());
        ASSERT_TRUE(SaveTextFile("copy.txt", buffer, loaded.format).ok);
        EXPECT_EQ(test::ReadBytes("copy.txt"), c.bytes);
    }
}

TEST(EditFile, AnEditedCodePage437FileStaysCodePage437WithCrLf) {
    test::TempWorkDir dir;
    test::WriteBytes("ergebnis.txt", "D\x84mpfung: 3 dB\r\nEnde");
    TextBuffer buffer;
    const FileLoadResult loaded = LoadTextFile("ergebnis.txt", buffer);
    ASSERT_TRUE(loaded.ok);
    // The buffer holds UTF-8. The save converts the inserted text to code page 437 and writes
    // every LF, including the new one, as CR LF.
    buffer.Insert(buffer.LineEnd(0),
                  " \xc3\xbc"
                  "ber\nneu");  // " über", a new line
    ASSERT_TRUE(SaveTextFile("ergebnis.txt", buffer, loaded.format).ok);
    EXPECT_EQ(test::ReadBytes("ergebnis.txt"),
              "D\x84mpfung: 3 dB \x81"
              "ber\r\nneu\r\nEnde");
}

TEST(EditFile, ANewOrEmptyFileIsCodePage437WithCrLf) {
    test::TempWorkDir dir;
    test::WriteBytes("empty.txt", "");
    // A missing file loads successfully as new and an empty file as existing; both get the default
    // format, code page 437 with CR LF.
    for (const char* name : {"missing.txt", "empty.txt"}) {
        SCOPED_TRACE(name);
        TextBuffer buffer;
        const FileLoadResult loaded = LoadTextFile(name, buffer);
        ASSERT_TRUE(loaded.ok);
        EXPECT_EQ(loaded.isNew, std::string(name) == "missing.txt");
        EXPECT_EQ(loaded.format.encoding, FileEncoding::Cp437);
        EXPECT_EQ(loaded.format.lineEnds, LineEnds::CrLf);
        buffer.Insert(0, "\xc3\xa4\n");
        ASSERT_TRUE(SaveTextFile(name, buffer, loaded.format).ok);
        EXPECT_EQ(test::ReadBytes(name), "\x84\r\n");
    }
}

TEST(EditFile, RefusesWhatIsNoTextFileWithAGermanReason) {
    test::TempWorkDir dir;
    fs::create_directory("folder");
    // A directory and a FIFO both count as no ordinary file, while the short file with NUL bytes
    // counts as no text file.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    test::WriteBytes("program.bin", std::string("\x7f"
                                                "ELF\0\0\1",
                                                7));
    test::WriteBytes("big.txt", std::string(4096, 'x'));
    struct Case {
        const char* name;
        const char* reason;
    };
    static const Case kCases[] = {
        {"folder", "keine gewöhnliche Datei"},
        {"pipe", "keine gewöhnliche Datei"},
        {"program.bin", "keine Textdatei"},
        {"big.txt", "zu groß für den freien Arbeitsspeicher"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TextBuffer buffer;
        // The third argument caps the size at 1024 bytes, so the 4096-byte file is refused as too
        // large for free memory.
        const FileLoadResult loaded = LoadTextFile(c.name, buffer, 1024);
        EXPECT_FALSE(loaded.ok);
        const std::vector<std::string> expected = {
            std::string("Die Datei ") + c.name + " kann nicht geöffnet werden:", c.reason};
        EXPECT_EQ(loaded.message, expected);
        // A refused file leaves the buffer empty.
        EXPECT_EQ(buffer.Length(), 0u);
    }
}

TEST(EditFile, ACharacterMissingInCodePage437RefusesTheSaveAndKeepsTheFile) {
    test::TempWorkDir dir;
    test::WriteBytes("a.txt", "alt\r\n");
    TextBuffer buffer;
    const FileLoadResult loaded = LoadTextFile("a.txt", buffer);
    buffer.Insert(4, "x\n5 \xe2\x82\xac");  // "5 €" on the third line
    const FileSaveResult saved = SaveTextFile("a.txt", buffer, loaded.format);
    EXPECT_FALSE(saved.ok);
    const std::vector<std::string> expected = {"Die Datei a.txt kann nicht gespeichert werden:",
                                               "Zeichen „€“ in Zeile 3 fehlt in Codepage 437"};
    EXPECT_EQ(saved.message, expected);
    // The old content stays, and the directory still holds only a.txt, so the refused save leaves
    // no extra file behind.
    EXPECT_EQ(test::ReadBytes("a.txt"), "alt\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST(EditFile, AFailedSaveKeepsTheOldFileAndNamesTheReason) {
    test::SmallDisk disk(64 * 1024);
    if (!disk.Usable()) GTEST_SKIP() << "needs root to mount a small file system";
    const std::string file = (disk.path() / "info.txt").string();
    test::WriteBytes(file, "old\r\n");
    TextBuffer buffer;
    const FileLoadResult loaded = LoadTextFile(file, buffer);
    // 200 KiB cannot fit on the 64 KiB disk.
    buffer.Insert(0, std::string(200 * 1024, 'x'));
    FileSaveResult saved = SaveTextFile(file, buffer, loaded.format);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message.at(1), "kein Platz mehr auf dem Datenträger");
    EXPECT_EQ(test::ReadBytes(file), "old\r\n");

    // Shrinking the text back below the disk size leaves the read-only mount as the only cause of
    // the second failure.
    buffer.Erase(0, 200 * 1024);
    buffer.Insert(0, "new ");
    disk.MakeReadOnly();
    saved = SaveTextFile(file, buffer, loaded.format);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message.at(0), "Die Datei " + file + " kann nicht gespeichert werden:");
    EXPECT_EQ(saved.message.at(1), "Dateisystem ist schreibgeschützt");
    EXPECT_EQ(test::ReadBytes(file), "old\r\n");
    // A failed save leaves the buffer marked as modified.
    EXPECT_TRUE(buffer.IsModified());
}

TEST(EditFile, RescueCopyKeepsEveryCharacter) {
    test::TempWorkDir dir;
    // RescuePath appends ".save" to a file name; with no name it uses "sora.save." followed by the
    // number.
    EXPECT_EQ(RescuePath("sub/info.txt", 3), "sub/info.txt.save");
    EXPECT_EQ(RescuePath("", 3), "sora.save.3");
    TextBuffer buffer;
    buffer.Insert(0, "\xc3\xa4\nb");
    // A default-constructed FileFormat is the new-file format, code page 437 with CR LF.
    const FileFormat cp437;  // a new file's format
    ASSERT_EQ(WriteRescueCopy(buffer, cp437, "one.save"), 0);
    EXPECT_EQ(test::ReadBytes("one.save"), "\x84\r\nb");
    // Code page 437 lacks "€": the copy is UTF-8 rather than lose it.
    buffer.Insert(0, "\xe2\x82\xac");
    ASSERT_EQ(WriteRescueCopy(buffer, cp437, "two.save"), 0);
    EXPECT_EQ(test::ReadBytes("two.save"), "\xe2\x82\xac\xc3\xa4\r\nb");
    // A missing directory is not created; WriteRescueCopy returns ENOENT.
    EXPECT_EQ(WriteRescueCopy(buffer, cp437, "missing/three.save"), ENOENT);
}

}  // namespace
}  // namespace sora::ui
