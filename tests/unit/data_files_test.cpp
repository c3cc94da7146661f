/*
 * Tests the data-file helpers. LocateDataDir finds the shipped data from where the program lies.
 * CopyShippedDataFiles copies into a working directory only the files missing there, reporting
 * each file on the output stream and each failure on the error stream. ReportLimitsFileTemplate
 * points to the shipped limits file when loading the limits found no file.
 */
#include "app/data_files.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_dir.h"

namespace sora {
namespace {

namespace fs = std::filesystem;

TEST(LocateDataDir, IsBesideAnInstalledProgramOrTheSourceDataOfTheBuildDirectory) {
    test::TempWorkDir dir;
    const fs::path root = dir.path();
    // The tree holds an install prefix (usr/bin beside usr/share/sora) and a build directory with
    // a separate source data directory.
    for (const char* made : {"usr/bin", "usr/share/sora", "build", "source/data", "elsewhere"}) {
        fs::create_directories(root / made);
    }
    struct Case {
        const char* name;
        fs::path program;
        fs::path expected;
    };
    // A program in the build directory, passed as the second argument, uses the source data passed
    // third. A program in usr/bin uses ../share/sora. Anywhere else, or an empty program path,
    // gives an empty path.
    const Case cases[] = {
        {"installed", root / "usr/bin/sora", root / "usr/share/sora"},
        {"in the build directory", root / "build/sora", root / "source/data"},
        {"a copy elsewhere", root / "elsewhere/sora", {}},
        {"path unknown", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocateDataDir(c.program, root / "build", root / "source/data"), c.expected);
    }
}

// Exit status and the two streams' text from one copy run.
struct Copy {
    int status;
    std::string out;
    std::string err;
};

Copy CopyInto(const fs::path& dataDir, const fs::path& workDir) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = CopyShippedDataFiles(dataDir, workDir, out, err);
    return {status, out.str(), err.str()};
}

TEST(CopyShippedDataFiles, CopiesWhatIsMissingAndLeavesFilesAndLinksThatAreThere) {
    test::TempWorkDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path work = dir.path() / "work";
    fs::create_directories(data);
    fs::create_directories(work);
    for (const char* name : {"grenzw.txt", "VDE.RES", "info.txt"}) {
        test::WriteBytes(data / name, std::string("shipped ") + name);
    }
    test::WriteBytes(work / "grenzw.txt", "edited limits");
    // A dangling link counts as present, so the copy must not write through it; the checks below
    // confirm that nothing appears at its target.
    fs::create_symlink("nowhere", work / "VDE.RES");

    const Copy copy = CopyInto(data, work);
    EXPECT_EQ(copy.status, 0);
    EXPECT_EQ(copy.out,
              "grenzw.txt: schon vorhanden, nicht überschrieben\n"
              "VDE.RES: schon vorhanden, nicht überschrieben\n"
              "info.txt: kopiert aus " +
                  data.string() + "\n");
    EXPECT_EQ(copy.err, "");
    EXPECT_EQ(test::ReadBytes(work / "grenzw.txt"), "edited limits");
    EXPECT_EQ(fs::read_symlink(work / "VDE.RES"), "nowhere");
    EXPECT_FALSE(fs::exists(work / "nowhere"));
    EXPECT_EQ(test::ReadBytes(work / "info.txt"), "shipped info.txt");
}

TEST(CopyShippedDataFiles, FailsWithoutLeavingAHalfCopy) {
    test::TempWorkDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path work = dir.path() / "work";
    // A directory named like a data file opens but cannot be read as a file.
    fs::create_directories(data / "VDE.RES");  // opens, but cannot be read
    fs::create_directories(work);
    test::WriteBytes(data / "grenzw.txt", "limits");

    Copy copy = CopyInto(data, work);
    // One failed file makes the status 1, yet the other file is still copied and the failed one
    // leaves nothing behind.
    EXPECT_EQ(copy.status, 1);
    EXPECT_EQ(copy.out, "grenzw.txt: kopiert aus " + data.string() + "\n");
    EXPECT_EQ(copy.err, "sora: VDE.RES: nicht kopiert (ist ein Verzeichnis)\n");
    EXPECT_FALSE(fs::exists(work / "VDE.RES"));

    // With no data directory nothing is copied, and the error names the ../share/sora place where
    // the data was expected.
    copy = CopyInto({}, work);
    EXPECT_EQ(copy.status, 1);
    EXPECT_EQ(copy.out, "");
    EXPECT_NE(copy.err.find("../share/sora"), std::string::npos) << copy.err;
}

TEST(ReportLimitsFileTemplate, NamesTheShippedFileOnlyWhenTheLimitsFileIsMissing) {
    test::TempWorkDir dir;
    test::WriteBytes(dir.path() / "grenzw.txt", "limits");
    struct Case {
        int loadError;
        fs::path dataDir;
        std::string expected;
    };
    // Only a missing limits file (ENOENT) with a data directory that holds grenzw.txt prints the
    // hint; another error, a directory without the template, or no directory print nothing.
    const Case cases[] = {
        {ENOENT, dir.path(),
         "Vorlage: " + (dir.path() / "grenzw.txt").string() + " — kopieren mit: sora --init\n"},
        {EACCES, dir.path(), ""},
        {ENOENT, dir.path() / "empty", ""},
        {ENOENT, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataDir.string() + " " + std::to_string(c.loadError));
        std::ostringstream out;
        ReportLimitsFileTemplate(c.loadError, c.dataDir, out);
        EXPECT_EQ(out.str(), c.expected);
    }
}

}  // namespace
}  // namespace sora
