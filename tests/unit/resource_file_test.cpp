/*
 * Tests ResourceFile, which reads keyed objects (status lines and dialogs) from a text resource
 * file and checks their statements, bounds and size limits. Each test gets a fresh temporary
 * directory and swaps in a stream error routine that records every reported StreamStatus. The
 * tests cover reading objects by key and type, that every Get reads the file again, that each
 * error is reported once and then stays as the file's status, and that control characters in texts
 * come out in visible form. The German lines shown for each stream error are checked at the end.
 */
#include "ui/model/resource_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/model/stored_objects.h"

namespace sora::ui {
namespace {

namespace fs = std::filesystem;

// A temporary directory for one resource file, and a recorder installed as the stream
// error routine.
class ResourceFileTest : public ::testing::Test {
  protected:
    // mkdtemp fills in the XXXXXX of the pattern in place, which is why the pattern's own buffer
    // is passed and then kept as dir_.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sora-res-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The earlier routine is kept so that TearDown can put it back. The lambda captures this,
        // so it must not stay installed after the fixture is gone.
        previous_ = SetStreamErrorRoutine([this](StreamStatus s) { reported_.push_back(s); });
    }
    void TearDown() override {
        // The routine is restored first, so nothing reports into reported_ once the test is over.
        SetStreamErrorRoutine(previous_);
        fs::remove_all(dir_);
    }

    // Every call writes the same path with trunc. A second Write replaces the content of the file
    // that an existing ResourceFile already points at. Binary mode keeps CR LF exactly as given.
    std::string Write(const std::string& content) {
        const std::string path = (dir_ / "VDE.RES").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        return path;
    }

    fs::path dir_;
    std::vector<StreamStatus> reported_;
    StreamErrorRoutine previous_;
};

// Uses CR LF endings, a # comment line, a blank line, a trailing comment after a range, a
// hexadecimal bound, escaped quotes in a title, a \n that splits one text into two rows, explicit
// row statements including an empty one, and "-" as the key of an item that has no key.
const char* const kGoodFile =
    "# stored objects\r\n"
    "SORA-RESOURCE 1\r\n"
    "\r\n"
    "object STATUS StatusLine\r\n"
    "  range 0 0x59            # everything up to the window menu\r\n"
    "    item \"~F1~ Hilfe\"   F1    9\r\n"
    "    item \"~Alt+X~ Ende\" Alt+X 1\r\n"
    "  range 90 103\r\n"
    "    item \"~Tab~ Eingabe\" -    9\r\n"
    "end\r\n"
    "object ABOUTBOX Dialog\r\n"
    "  title \"Über \\\"SORA\\\"\"\r\n"
    "  size 40 10\r\n"
    "  help 6\r\n"
    "  text 2 2 38 4 \"Zeile 1\\nZeile 2\" center\r\n"
    "  text 2 4 38 7\r\n"
    "    row \"Tabelle ┌─┐\"\r\n"
    "    row \"\"\r\n"
    "  button 15 7 25 9 \"O~K~\" 10 default\r\n"
    "end\r\n";

TEST_F(ResourceFileTest, LoadsAStatusLineAndADialogByKey) {
    ResourceFile file(Write(kGoodFile), StandardResourceTypes());

    const auto status = file.GetAs<StoredStatusLine>("STATUS");
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->line.ranges.size(), 2u);
    EXPECT_EQ(status->line.ranges[0].last, 0x59);
    ASSERT_EQ(status->line.ranges[0].items.size(), 2u);
    EXPECT_EQ(status->line.ranges[0].items[1].text, "~Alt+X~ Ende");
    EXPECT_EQ(status->line.ranges[0].items[1].keyName, "Alt+X");
    EXPECT_EQ(status->line.ranges[0].items[1].command, 1);
    EXPECT_EQ(status->line.ranges[1].first, 90);
    // The "-" written in the file for this item comes back as an empty key name.
    EXPECT_EQ(status->line.ranges[1].items[0].keyName, "");

    const auto dialog = file.GetAs<StoredDialog>("ABOUTBOX");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Über \"SORA\"");
    EXPECT_EQ(dialog->width, 40);
    EXPECT_EQ(dialog->height, 10);
    EXPECT_EQ(dialog->helpCtx, 6);
    ASSERT_EQ(dialog->views.size(), 3u);
    const auto& text = std::get<StoredStaticText>(dialog->views[0]);
    EXPECT_EQ(text.rows, (std::vector<std::string>{"Zeile 1", "Zeile 2"}));
    EXPECT_TRUE(text.centred);
    // The bounds run from y 2 to y 4, so Height is 4 - 2 = 2, one line for each of the two rows.
    EXPECT_EQ(text.bounds.Height(), 2);
    const auto& table = std::get<StoredStaticText>(dialog->views[1]);
    EXPECT_EQ(table.rows, (std::vector<std::string>{"Tabelle ┌─┐", ""}));
    EXPECT_FALSE(table.centred);
    const auto& button = std::get<StoredButton>(dialog->views[2]);
    EXPECT_EQ(button.title, "O~K~");
    EXPECT_EQ(button.command, 10);
    EXPECT_TRUE(button.isDefault);
    EXPECT_EQ(button.bounds.x1, 15);
    EXPECT_EQ(button.bounds.y2, 9);

    EXPECT_EQ(file.Get("NOSUCHKEY"), nullptr);
    // Asking for the wrong type yields null like a missing key does. Neither case raises a stream
    // error, as the empty reported_ shows.
    EXPECT_EQ(file.GetAs<StoredDialog>("STATUS"), nullptr);
    EXPECT_TRUE(reported_.empty());
    EXPECT_EQ(file.Status(), StreamStatus::Ok);
}

TEST_F(ResourceFileTest, ReadsTheObjectAnewEachTime) {
    const std::string path = Write(kGoodFile);
    ResourceFile file(path, StandardResourceTypes());
    ASSERT_NE(file.GetAs<StoredDialog>("ABOUTBOX"), nullptr);

    std::string changed = kGoodFile;
    // The next Get returns the new text, so the object is read from the file again rather than
    // kept from the first read.
    changed.replace(changed.find("Zeile 1"), 7, "Reihe 1");  // same length, same offsets
    Write(changed);

    const auto dialog = file.GetAs<StoredDialog>("ABOUTBOX");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(std::get<StoredStaticText>(dialog->views[0]).rows[0], "Reihe 1");
}

// Every case makes two Gets, yet exactly one report is expected. This shows that the error is
// raised once and then only kept as the status.
TEST_F(ResourceFileTest, ReportsEachErrorOnceWithItsStatus) {
    const std::string header = "SORA-RESOURCE 1\n";
    const std::string dialogHead = "object BOX Dialog\n  size 20 6\n";
    std::string longComments;
    while (longComments.size() <= 64 * 1024) longComments += "# " + std::string(1000, '-') + "\n";
    std::string longerComments;
    while (longerComments.size() <= 1 << 20) longerComments += longComments;
    struct Case {
        const char* name;
        std::string content;  // empty: no file at all
        StreamStatus expected;
    };
    // A missing file gives InitError, and running out of input gives ReadError. An object type
    // that StandardResourceTypes does not register gives GetError. Every malformed statement or
    // size limit gives AccessError. In the 4096-byte case the comment line holds 2 + 4095 = 4097
    // bytes before its newline.
    const Case cases[] = {
        {"missing file", "", StreamStatus::InitError},
        {"empty file", "\n# nothing\n", StreamStatus::ReadError},
        {"not a resource file", "Hallo Welt\n", StreamStatus::AccessError},
        {"other format version", "SORA-RESOURCE 2\n", StreamStatus::AccessError},
        {"unregistered type", header + "object BOX Window\n  size 20 6\nend\n",
         StreamStatus::GetError},
        {"object cut off", header + dialogHead + "  title \"Box\"\n", StreamStatus::ReadError},
        {"object runs into the next", header + dialogHead + "object NEXT Dialog\nend\n",
         StreamStatus::ReadError},
        {"unknown statement", header + dialogHead + "  colour 3\nend\n", StreamStatus::AccessError},
        {"text not closed", header + dialogHead + "  title \"Box\nend\n",
         StreamStatus::AccessError},
        {"view outside the dialog", header + dialogHead + "  text 1 1 21 2 \"x\"\nend\n",
         StreamStatus::AccessError},
        {"more rows than the text is high",
         header + dialogHead + "  text 1 1 5 2 \"x\"\n  row \"y\"\nend\n",
         StreamStatus::AccessError},
        {"row without a text", header + dialogHead + "  row \"y\"\nend\n",
         StreamStatus::AccessError},
        {"no size before views",
         header + "object BOX Dialog\n  text 1 1 5 2 \"x\"\n  size 20 6\nend\n",
         StreamStatus::AccessError},
        {"bad key name",
         header + "object BOX StatusLine\n  range 0 10\n  item \"x\" Meta+X 1\nend\n",
         StreamStatus::AccessError},
        {"item before range", header + "object BOX StatusLine\n  item \"x\" F1 1\nend\n",
         StreamStatus::AccessError},
        {"number too large",
         header + "object BOX StatusLine\n  range 0 70000\n  item \"x\" F1 1\nend\n",
         StreamStatus::AccessError},
        {"a line beyond 4096 bytes", header + "# " + std::string(4095, 'x') + "\n",
         StreamStatus::AccessError},
        {"an object beyond 64 KiB", header + dialogHead + longComments + "end\n",
         StreamStatus::AccessError},
        {"a file beyond 1 MiB", header + longComments + longerComments, StreamStatus::AccessError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by all cases, so it is emptied before each one.
        reported_.clear();
        const std::string path =
            c.content.empty() ? (dir_ / "missing.res").string() : Write(c.content);
        ResourceFile file(path, StandardResourceTypes());
        EXPECT_EQ(file.Get("BOX"), nullptr);
        EXPECT_EQ(file.Get("BOX"), nullptr);  // the second read stays silent
        EXPECT_EQ(file.Status(), c.expected);
        // Compares the whole list, which proves there is one report and no further reports from
        // the second Get.
        EXPECT_EQ(reported_, std::vector<StreamStatus>{c.expected});
    }
}

TEST_F(ResourceFileTest, AnErrorLeavesTheFileUnreadable) {
    // Like a stream, the file stays in its error state: good objects read nothing after it.
    ResourceFile file(Write(std::string(kGoodFile) + "object BAD Window\nend\n"),
                      StandardResourceTypes());
    // The unregistered Window object comes after two good objects in the file.
    EXPECT_EQ(file.Get("BAD"), nullptr);
    // STATUS is valid and comes earlier in the file, yet it is not returned, because the file
    // keeps its GetError.
    EXPECT_EQ(file.Get("STATUS"), nullptr);
    // Two failing Gets still give a single report.
    EXPECT_EQ(reported_, std::vector<StreamStatus>{StreamStatus::GetError});
}

TEST_F(ResourceFileTest, GivesUpQuicklyOnAFileThatNeverEnds) {
    // The symlink makes the file endless: reading /dev/zero never reaches an end.
    fs::create_symlink("/dev/zero", dir_ / "VDE.RES");
    ResourceFile file((dir_ / "VDE.RES").string(), StandardResourceTypes());
    // The status is already AccessError right after construction, before any Get, and the endless
    // file does not keep the constructor waiting.
    EXPECT_EQ(file.Status(), StreamStatus::AccessError);
    EXPECT_EQ(reported_, std::vector<StreamStatus>{StreamStatus::AccessError});
}

// The texts carry raw control bytes in an item, a title, a static text and a button. The
// expectations show each one replaced by a caret form.
TEST_F(ResourceFileTest, ShowsControlCharactersOfItsTextsVisibly) {
    ResourceFile file(Write("SORA-RESOURCE 1\n"
                            "object STATUS StatusLine\n"
                            "  range 0 10\n"
                            "    item \"~F1~\x1B[2J Hilfe\" F1 9\n"
                            "end\n"
                            "object BOX Dialog\n"
                            "  title \"Titel\x07\"\n"
                            "  size 20 6\n"
                            "  text 1 1 19 3 \"a\tb\\nc\r\"\n"
                            "  button 5 3 15 5 \"O~K~\x9B\" 10\n"
                            "end\n"),
                      StandardResourceTypes());
    const auto status = file.GetAs<StoredStatusLine>("STATUS");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->line.ranges[0].items[0].text, "~F1~^[[2J Hilfe");
    const auto dialog = file.GetAs<StoredDialog>("BOX");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Titel^G");
    EXPECT_EQ(std::get<StoredStaticText>(dialog->views[0]).rows,
              (std::vector<std::string>{"a^Ib", "c^M"}));
    // The lone byte after O~K~ is expected to come out as the replacement character.
    EXPECT_EQ(std::get<StoredButton>(dialog->views[1]).title, "O~K~�");
}

TEST(StreamErrorLines, NameTheErrorInGerman) {
    struct Case {
        StreamStatus status;
        const char* text;
    };
    const Case cases[] = {
        {StreamStatus::AccessError, "Stream-Zugriffsfehler"},
        {StreamStatus::InitError, "Stream kann nicht initialisiert werden"},
        {StreamStatus::ReadError, "Versuch, über das Streamende hinaus zu lesen"},
        {StreamStatus::WriteError, "Stream kann nicht erweitert werden"},
        {StreamStatus::GetError, "Versuch, unregistriertes Objekt zu lesen"},
        {StreamStatus::PutError, "Versuch, unregistriertes Objekt zu schreiben"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every status gives three lines: the same heading, an empty line, then the text for that
        // status.
        EXPECT_EQ(StreamErrorLines(c.status),
                  (std::vector<std::string>{"Stream-Fehler", "", c.text}));
    }
}

}  // namespace
}  // namespace sora::ui
