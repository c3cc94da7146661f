/*
 * Checks the verdict and message that the file-choice checks give for paths to open or to save.
 * The paths live in a temporary working directory holding a regular file, a FIFO, a read-only
 * directory and a file without permissions. Each expected message is a list of text parts with the
 * full path as its own part. A second test checks the overwrite question, including how it
 * shortens a long path.
 */
#include "ui/model/file_choice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/cell_width.h"
#include "support/temp_dir.h"

namespace sora::ui {
namespace {

namespace fs = std::filesystem;

enum class Purpose { Open, Save };

TEST(FileChoice, AcceptsUsableFilesAndRefusesTheRestInGerman) {
    test::TempWorkDir dir;
    test::WriteBytes("da.txt", "x");
    // A FIFO exists but is no regular file, so both opening and saving must refuse it.
    ASSERT_EQ(::mkfifo("rohr", 0600), 0);
    fs::create_directory("nur_lesen");
    test::WriteBytes("nur_lesen/alt.txt", "x");
    test::WriteBytes("gesperrt.txt", "x");
    const std::string d = dir.path().string() + "/";

    using V = FileVerdict;
    struct Case {
        Purpose purpose;
        std::string name;
        FileVerdict verdict;
        std::vector<std::string> message;
        bool needsPermissions = false;  // the superuser may do anything
    };
    const Case kCases[] = {
        {Purpose::Open, "da.txt", V::Ok, {}},
        {Purpose::Open,
         "fehlt.txt",
         V::Refused,
         {"Die Datei", d + "fehlt.txt", "wurde nicht gefunden."}},
        {Purpose::Open,
         "da.txt/x",
         V::Refused,
         {"Die Datei", d + "da.txt/x", "wurde nicht gefunden."}},
        {Purpose::Open,
         "rohr",
         V::Refused,
         {"Die Datei", d + "rohr", "ist keine gewöhnliche Datei."}},
        {Purpose::Open,
         "gesperrt.txt",
         V::Refused,
         {"Keine Berechtigung zum Lesen der Datei", d + "gesperrt.txt"},
         true},
        {Purpose::Save, "neu.txt", V::Ok, {}},
        {Purpose::Save, "da.txt", V::AskOverwrite, {}},
        {Purpose::Save,
         "fehlt/neu.txt",
         V::Refused,
         {"Das Verzeichnis", d + "fehlt", "wurde nicht gefunden."}},
        {Purpose::Save,
         "rohr",
         V::Refused,
         {"Die Datei", d + "rohr", "ist keine gewöhnliche Datei."}},
        {Purpose::Save,
         "gesperrt.txt",
         V::Refused,
         {"Keine Berechtigung zum Schreiben der Datei", d + "gesperrt.txt"},
         true},
        {Purpose::Save,
         "nur_lesen/neu.txt",
         V::Refused,
         {"Keine Berechtigung zum Schreiben in das Verzeichnis", d + "nur_lesen"},
         true},
        {Purpose::Save,
         "nur_lesen/alt.txt",
         V::Refused,
         {"Keine Berechtigung zum Schreiben in das Verzeichnis", d + "nur_lesen"},
         true},
    };
    // Rights are taken away only after the table is built and before the checks. "nur_lesen" keeps
    // read and search rights, so its file stays visible but nothing can be written in it.
    fs::permissions("gesperrt.txt", fs::perms::none);
    fs::permissions("nur_lesen", fs::perms::owner_read | fs::perms::owner_exec);
    for (const Case& c : kCases) {
        SCOPED_TRACE((c.purpose == Purpose::Open ? "open " : "save ") + c.name);
        // The superuser passes permission checks, so the refusals that depend on them are skipped
        // there.
        if (c.needsPermissions && ::geteuid() == 0) continue;
        const std::string fullName = d + c.name;
        const FileChoice choice =
            c.purpose == Purpose::Open ? CheckFileToOpen(fullName) : CheckFileToSave(fullName);
        EXPECT_EQ(choice.verdict, c.verdict);
        EXPECT_EQ(choice.message, c.message);
    }
    // Gives the directory back its write right, so its contents can be removed when the test ends.
    fs::permissions("nur_lesen", fs::perms::owner_all);
}

TEST(OverwriteQuestion, NamesTheFileAndFitsABoxOnTheScreen) {
    EXPECT_EQ(
        OverwriteQuestion("/home/anna/brief.txt"),
        std::vector<std::string>{"Datei /home/anna/brief.txt existiert bereits. Überschreiben?"});
    // A path of over 100 characters must be cut so the question fits within 72 cells, while the
    // end of the path and the question text stay whole.
    const std::string deep = "/" + std::string(100, 'v') + "/bericht.txt";
    const std::vector<std::string> question = OverwriteQuestion(deep);
    ASSERT_EQ(question.size(), 1u);
    EXPECT_LE(Utf8CellWidth(question[0]), 72u);
    EXPECT_NE(question[0].find("vvv/bericht.txt existiert bereits. Überschreiben?"),
              std::string::npos);
}

}  // namespace
}  // namespace sora::ui
