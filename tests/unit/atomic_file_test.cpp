/*
 * Checks that WriteFileAtomically and AtomicFileWriter replace a file whole or not at all. Each
 * test runs in a fresh TempWorkDir, so bare names such as "report.txt" land in an empty directory
 * of their own. The tests cover a kept mode, a symbolic link, a directory that refuses writes, a
 * writer dropped before it finishes, and a full or read-only file system. OnlyFiles and the
 * directory counts show that no temporary file is left beside the target.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace sora {
namespace {

namespace fs = std::filesystem;

// Lists every entry of the current directory, directories included, and compares the sorted names,
// so expected must be given in sorted order.
bool OnlyFiles(const std::vector<std::string>& expected) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names == expected;
}

TEST(AtomicFile, ReplacesTheFileKeepsItsPermissionsAndLeavesNoTemporaryFile) {
    test::TempWorkDir dir;
    test::WriteBytes("report.txt", "old");
    ::chmod("report.txt", 0640);
    ASSERT_EQ(WriteFileAtomically("report.txt", "new"), 0);
    EXPECT_EQ(test::ReadBytes("report.txt"), "new");
    struct stat info {};
    ASSERT_EQ(::stat("report.txt", &info), 0);
    // The replacement must carry over the 0640 set on the old file, not the mode a newly created
    // file would get.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_TRUE(OnlyFiles({"report.txt"}));
}

TEST(AtomicFile, ReplacesTheTargetOfASymbolicLinkAndKeepsTheLink) {
    test::TempWorkDir dir;
    fs::create_directory("real");
    test::WriteBytes("real/data.txt", "old");
    // The link target is relative and resolves from the link's own directory; the write must go
    // through to real/data.txt while link.txt stays a link.
    fs::create_symlink("real/data.txt", "link.txt");
    ASSERT_EQ(WriteFileAtomically("link.txt", "new"), 0);
    EXPECT_TRUE(fs::is_symlink("link.txt"));
    EXPECT_EQ(test::ReadBytes("real/data.txt"), "new");
}

TEST(AtomicFile, AFailureKeepsTheOldFileWhole) {
    // Permission bits do not stop root, so the write would succeed and the expected EACCES could
    // not be checked.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
    test::TempWorkDir dir;
    fs::create_directory("ro");
    test::WriteBytes("ro/report.txt", "old");
    // With write permission taken away, no temporary file can be made next to the target.
    fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(WriteFileAtomically("ro/report.txt", "new"), EACCES);
    // Write permission comes back before the checks, so TempWorkDir can remove the directory
    // afterwards even if an expectation fails.
    fs::permissions("ro", fs::perms::owner_all);
    EXPECT_EQ(test::ReadBytes("ro/report.txt"), "old");
    // A single entry means report.txt is alone: no temporary file was left in ro.
    EXPECT_EQ(std::distance(fs::directory_iterator("ro"), fs::directory_iterator()), 1);
}

TEST(AtomicFile, AnAbandonedWriteRemovesTheNamedTemporaryFile) {
    test::TempWorkDir dir;
    test::WriteBytes("grenzw.txt", "old");
    {
        // The writer is dropped at the closing brace after a partial write and before it finishes;
        // its destructor must remove the named grenzw.tmp and leave grenzw.txt untouched.
        AtomicFileWriter writer("grenzw.txt", "grenzw.tmp");
        ASSERT_EQ(writer.Open(), 0);
        ASSERT_EQ(writer.Write("half"), 0);
        EXPECT_TRUE(fs::exists("grenzw.tmp"));
    }
    EXPECT_TRUE(OnlyFiles({"grenzw.txt"}));
    EXPECT_EQ(test::ReadBytes("grenzw.txt"), "old");
}

TEST(AtomicFile, AFullOrReadOnlyDiskIsReportedAndTheOldFileStays) {
    struct Case {
        const char* name;
        bool readOnly;
        int error;
    };
    static const Case kCases[] = {{"full disk", false, ENOSPC}, {"read-only", true, EROFS}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        test::SmallDisk disk;
        // GTEST_SKIP ends the whole test, so a skip in the first case also skips the read-only
        // case.
        if (!disk.Usable()) GTEST_SKIP() << "cannot mount a small file system here";
        const std::string file = (disk.path() / "report.txt").string();
        test::WriteBytes(file, "old");
        if (c.readOnly) {
            disk.MakeReadOnly();
        } else {
            disk.Fill();
        }
        // 64 KiB (1 << 16 bytes) is written so that the data cannot fit on the filled disk.
        EXPECT_EQ(WriteFileAtomically(file, std::string(1 << 16, 'x')), c.error);
        EXPECT_EQ(test::ReadBytes(file), "old");
        std::size_t files = 0;
        for (const auto& entry : fs::directory_iterator(disk.path())) {
            // The .filler entry is not counted, so the single file left must be report.txt with
            // its old content.
            if (entry.path().filename() != ".filler") ++files;
        }
        EXPECT_EQ(files, 1u);
    }
}

}  // namespace
}  // namespace sora
