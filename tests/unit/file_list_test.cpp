/*
 * Checks wildcard matching and directory listing against real files in a temporary working
 * directory. Names renders a listing as names with "/" after directories, so whole listings
 * compare as vectors. The listing tests cover order and filtering, the details read later per
 * entry, and the error parts for directories that cannot be read. A final test covers a directory
 * of several thousand files.
 */
#include "ui/model/file_list.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "support/temp_dir.h"

namespace sora::ui {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const DirectoryListing& listing) {
    std::vector<std::string> names;
    for (const FileEntry& entry : listing.entries) {
        // The trailing "/" marks directories, so order and kind are checked in one comparison.
        names.push_back(entry.directory ? entry.name + "/" : entry.name);
    }
    return names;
}

TEST(MatchesWildcard, FollowsTheShellPatternsWithCaseIgnored) {
    struct Case {
        const char* name;
        const char* wildcard;
        bool matches;
    };
    // Patterns are shell-like, and several may be given separated by ";" with blanks around them
    // ignored. Case is ignored, also for "Ü" and "ü", and "?" matches one character even when it
    // has two bytes. An unclosed "[" matches itself, a leading "." is matched only by a pattern
    // that starts with ".", and an empty pattern matches nothing. The last case pits many stars
    // against a name lacking the final "c".
    static const Case kCases[] = {
        {"README", "*.*", true},
        {"brief.txt", "*.TXT", true},
        {"BRIEF.TXT", "*.txt", true},
        {"Übersicht.txt", "ü*", true},
        {"a.txt", "?.txt", true},
        {"ä.txt", "?.txt", true},  // one character, two bytes
        {"ab.txt", "?.txt", false},
        {"b1.log", "[a-c][0-9].log", true},
        {"d1.log", "[!a-c]1.log", true},
        {"a1.log", "[!a-c]1.log", false},
        {"[x.txt", "[x.txt", true},  // an unclosed "[" is itself
        {"x.cpp", " *.h ; *.cpp ", true},
        {"x.hpp", "*.h;*.cpp", false},
        {"x.txt", "", false},
        {".profile", "*", false},
        {".profile", "*.*", false},
        {".profile", ".*", true},
        {".profile", "*.txt;.p*", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.wildcard);
        EXPECT_EQ(MatchesWildcard(c.name, c.wildcard), c.matches);
    }
}

TEST(ListDirectory, ListsDirectoriesFirstThenTheMatchingFilesByNameWithCaseIgnored) {
    test::TempWorkDir dir;
    for (const char* name : {"beta", "Alpha", ".versteckt"}) fs::create_directory(name);
    // A symbolic link to a directory is listed among the directories.
    fs::create_directory_symlink("beta", "verweis");
    for (const char* name : {"b.txt", "A.TXT", "c.dat", "README", ".profile"}) {
        test::WriteBytes(name, "x");
    }
    struct Case {
        const char* wildcard;
        std::vector<std::string> names;
    };
    // Directories, including ".." and the link, come first whatever the wildcard, then the
    // matching files. Both groups are sorted with case ignored, and hidden names appear only under
    // ".*".
    const Case kCases[] = {
        {"*.*", {"../", "Alpha/", "beta/", "verweis/", "A.TXT", "b.txt", "c.dat", "README"}},
        {"*.txt", {"../", "Alpha/", "beta/", "verweis/", "A.TXT", "b.txt"}},
        {"*.dat;README", {"../", "Alpha/", "beta/", "verweis/", "c.dat", "README"}},
        {"*.pas", {"../", "Alpha/", "beta/", "verweis/"}},
        {".*", {"../", ".versteckt/", "Alpha/", "beta/", "verweis/", ".profile"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.wildcard);
        const DirectoryListing listing = ListDirectory(dir.path().string(), c.wildcard);
        EXPECT_TRUE(listing.error.empty());
        EXPECT_EQ(Names(listing), c.names);
    }
}

TEST(ListDirectory, GivesSizeAndTimeOfAnEntryAndNoParentAtTheRoot) {
    test::TempWorkDir dir;
    test::WriteBytes("daten.txt", std::string(1234, 'x'));
    // UTIME_OMIT leaves the access time untouched while the modification time is set to a fixed
    // second.
    const timespec times[2] = {{0, UTIME_OMIT}, {1'800'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, "daten.txt", times, 0), 0);

    DirectoryListing listing = ListDirectory(dir.path().string(), "*.txt");
    ASSERT_EQ(listing.entries.size(), 2u);
    EXPECT_TRUE(listing.entries[0].directory);
    FileEntry& file = listing.entries[1];
    // The listing leaves details unread; ReadEntryDetails fills size, kind and time on demand and
    // reports success.
    EXPECT_EQ(file.details, EntryDetails::Unread);
    EXPECT_TRUE(ReadEntryDetails(dir.path().string(), file));
    EXPECT_EQ(file.name, "daten.txt");
    EXPECT_FALSE(file.directory);
    EXPECT_EQ(file.size, 1234u);
    EXPECT_EQ(file.modified, 1'800'000'000);
    // An entry gone since the listing has none.
    test::WriteBytes("weg.txt", "");
    listing = ListDirectory(dir.path().string(), "weg.txt");
    ASSERT_EQ(listing.entries.size(), 2u);
    fs::remove("weg.txt");
    // The file was removed after the listing was made, so reading its details fails.
    EXPECT_FALSE(ReadEntryDetails(dir.path().string(), listing.entries[1]));

    const DirectoryListing root = ListDirectory("/", "*.*");
    ASSERT_FALSE(root.entries.empty());
    // At "/" no ".." entry is put first.
    EXPECT_NE(root.entries.front().name, "..");
}

TEST(ListDirectory, ReportsADirectoryItCannotRead) {
    test::TempWorkDir dir;
    test::WriteBytes("datei", "x");
    fs::create_directory("gesperrt");
    struct Case {
        std::string directory;
        std::string reason;
    };
    std::vector<Case> cases = {
        {(dir.path() / "fehlt").string(), "Datei oder Verzeichnis nicht vorhanden"},
        {(dir.path() / "datei").string(), "ein Teil des Pfades ist kein Verzeichnis"},
    };
    // The superuser reads every directory.
    if (::geteuid() != 0) {
        fs::permissions("gesperrt", fs::perms::none);
        cases.push_back({(dir.path() / "gesperrt").string(), "keine Berechtigung"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        const DirectoryListing listing = ListDirectory(c.directory, "*.*");
        EXPECT_TRUE(listing.entries.empty());
        // An error comes as parts: fixed text, the directory path, fixed text, and the reason for
        // the failure.
        EXPECT_EQ(listing.error,
                  (std::vector<std::string>{"Das Verzeichnis", c.directory,
                                            "kann nicht gelesen werden:", c.reason}));
    }
}

TEST(ListDirectory, ListsAFewThousandFilesInOrder) {
    test::TempWorkDir dir;
    constexpr int kFiles = 4000;
    // Files are created in descending order, so the expected ascending order must come from the
    // listing's sort and not from creation order.
    for (int i = kFiles - 1; i >= 0; --i) {
        char name[32];
        std::snprintf(name, sizeof name, "f%04d.%s", i, i % 4 == 0 ? "txt" : "dat");
        test::WriteBytes(name, "");
    }
    const DirectoryListing all = ListDirectory(dir.path().string(), "*.*");
    // 4000 files plus the ".." entry. Every fourth number is a .txt, so the filtered listing holds
    // 1000 files plus "..", the last of them f3996.
    ASSERT_EQ(all.entries.size(), kFiles + 1u);
    EXPECT_EQ(all.entries[1].name, "f0000.txt");
    EXPECT_EQ(all.entries[2].name, "f0001.dat");
    EXPECT_EQ(all.entries.back().name, "f3999.dat");

    const DirectoryListing texts = ListDirectory(dir.path().string(), "*.txt");
    ASSERT_EQ(texts.entries.size(), kFiles / 4 + 1u);
    EXPECT_EQ(texts.entries.back().name, "f3996.txt");
}

}  // namespace
}  // namespace sora::ui
