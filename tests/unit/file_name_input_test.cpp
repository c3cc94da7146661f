/*
 * Checks how a typed file name is classified as nothing, a wildcard filter, a directory or a file,
 * relative to a current directory and a home directory. Whether a path is a directory comes from a
 * callback, here a fixed set, so no file system is touched.
 */
#include "ui/model/file_name_input.h"

#include <gtest/gtest.h>

#include <set>

namespace sora::ui {
namespace {

TEST(InterpretFileInput, TellsWildcardsDirectoriesAndFileNamesApart) {
    const std::string directory = "/home/anna/texte";
    const std::string home = "/home/anna";
    const std::set<std::string> directories = {"/", "/home", "/home/anna", "/home/anna/texte",
                                               "/home/anna/texte/briefe"};
    // Only these exact paths count as existing directories. The path for "neu/" is absent, yet it
    // still becomes a directory because of its trailing slash.
    const auto isDirectory = [&](const std::string& path) { return directories.count(path) > 0; };

    using K = FileInputKind;
    struct Case {
        const char* text;
        FileInputKind kind;
        const char* directory;  // Filter, Directory
        const char* wildcard;   // Filter
        const char* fullName;   // File
    };
    // Blank input is nothing, blanks around a name are trimmed, and wildcards split off a
    // directory part. ".", ".." and repeated slashes are resolved, and ".." stops at the root. "~"
    // is expanded only when alone or before "/", so "~anna/x" stays a relative name.
    static const Case kCases[] = {
        {"", K::Nothing, "", "", ""},
        {"   ", K::Nothing, "", "", ""},
        {"*.txt", K::Filter, "/home/anna/texte", "*.txt", ""},
        {"brief?.doc", K::Filter, "/home/anna/texte", "brief?.doc", ""},
        {"briefe/*.doc", K::Filter, "/home/anna/texte/briefe", "*.doc", ""},
        {"/etc/*.conf", K::Filter, "/etc", "*.conf", ""},
        {"~/*.txt;*.md", K::Filter, "/home/anna", "*.txt;*.md", ""},
        {"briefe", K::Directory, "/home/anna/texte/briefe", "", ""},
        {"..", K::Directory, "/home/anna", "", ""},
        {"~", K::Directory, "/home/anna", "", ""},
        {"/", K::Directory, "/", "", ""},
        {"neu/", K::Directory, "/home/anna/texte/neu", "", ""},
        {"brief.txt", K::File, "", "", "/home/anna/texte/brief.txt"},
        {"  brief.txt  ", K::File, "", "", "/home/anna/texte/brief.txt"},
        {"../notiz.txt", K::File, "", "", "/home/anna/notiz.txt"},
        {"/../../x", K::File, "", "", "/x"},
        {"~/a//b/./c.txt", K::File, "", "", "/home/anna/a/b/c.txt"},
        {"~anna/x", K::File, "", "", "/home/anna/texte/~anna/x"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const FileInput input = InterpretFileInput(c.text, directory, home, isDirectory);
        EXPECT_EQ(input.kind, c.kind);
        EXPECT_EQ(input.directory, c.directory);
        EXPECT_EQ(input.wildcard, c.wildcard);
        EXPECT_EQ(input.fullName, c.fullName);
    }
}

TEST(InterpretFileInput, LeavesTildeAloneWithoutAHomeDirectory) {
    const FileInput input =
        InterpretFileInput("~/x", "/daten", "", [](const std::string&) { return false; });
    EXPECT_EQ(input.kind, FileInputKind::File);
    // With an empty home, "~" is kept as an ordinary name under the current directory.
    EXPECT_EQ(input.fullName, "/daten/~/x");
}

}  // namespace
}  // namespace sora::ui
