/*
 * Checks writeFileAtomically and the AtomicFile object against a real directory, where a save
 * writes a temporary file named after the target and replaces the target only when committed. Each
 * test starts from its own fresh directory and counts the entries left in it. Any temporary file
 * that outlives a save therefore shows up as one entry too many. The cases cover replacement that
 * keeps the old permissions, owner and group, and the umask applied to new files. They also cover
 * a file dropped without commit, failing targets, the sweep of stale temporaries and saves through
 * symbolic links.
 */
#include "files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/file_bytes.h"
#include "support/golden.h"

namespace tirenka {
namespace {

namespace fs = std::filesystem;

// Counts only the entries directly in the directory, files and subdirectories alike, without
// descending into them.
long filesIn(const std::string& directory) { return std::distance(fs::directory_iterator(directory), {}); }

TEST(AtomicFile, WritesANewFileAndReplacesAnOldOneWithItsPermissions) {
    const std::string directory = test::freshDirectory("files/atomic/replace");
    const std::string path = directory + "/RC.CIR";
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    EXPECT_EQ(test::fileBytes(path), "first");
    ::chmod(path.c_str(), 0640);
    // Eighteen bytes, counting the zero in the middle, so the content must be written by length
    // and not stop at the zero.
    ASSERT_TRUE(writeFileAtomically(path, std::string("second\0with a zero", 18)));
    EXPECT_EQ(test::fileBytes(path), std::string("second\0with a zero", 18));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    // One entry is left, so the temporary file is gone once the target is replaced.
    EXPECT_EQ(filesIn(directory), 1);
}

// The mask's permissions, but never fewer than the owner's reading and writing: the
// browser's file system starts with a mask of 0777, which would leave an unreadable file.
TEST(AtomicFile, ANewFileGetsTheUsualPermissions) {
    const std::string directory = test::freshDirectory("files/atomic/permissions");
    // Expected modes: a mask of 022 gives 0644, 077 gives 0600, and 0777 gives 0, which is raised
    // to 0600.
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0777}}) {
        const std::string path = directory + "/NEW" + std::to_string(mask) + ".NET";
        const mode_t before = ::umask(mask);
        const bool written = writeFileAtomically(path, "0\r\n");
        ::umask(before);
        ASSERT_TRUE(written) << mask;
        EXPECT_EQ(fs::status(path).permissions(), fs::perms((0666 & ~mask) | 0600)) << mask;
    }
}

TEST(AtomicFile, AnUncommittedFileLeavesTheTargetAsItWas) {
    const std::string directory = test::freshDirectory("files/atomic/uncommitted");
    const std::string path = directory + "/OLD.RES";
    test::writeBytes(path, "old");
    {
        AtomicFile file(path);
        ASSERT_TRUE(file.ok());
        file.write("half of the new file");
    }
    EXPECT_EQ(test::fileBytes(path), "old");
    // No temporary file remains after the uncommitted file is dropped.
    EXPECT_EQ(filesIn(directory), 1);
}

TEST(AtomicFile, FailuresReportAndLeaveNothingBehind) {
    const std::string directory = test::freshDirectory("files/atomic/failures");
    // The parent directory does not exist.
    EXPECT_FALSE(writeFileAtomically(directory + "/missing/A.CIR", "x"));
    const std::string occupied = directory + "/SUB.CIR";
    fs::create_directory(occupied);  // a directory where the file should go
    fs::create_directory(occupied + "/inside");
    // The target path is a directory that is not empty. The save must fail and leave the directory
    // in place.
    EXPECT_FALSE(writeFileAtomically(occupied, "x"));
    EXPECT_TRUE(fs::is_directory(occupied));
    // Only the directory SUB.CIR remains, so neither failure left a temporary file behind.
    EXPECT_EQ(filesIn(directory), 1);
}

// A save killed half-way leaves its temporary file; the next save of that target clears
// it away, and never one that a save still in progress holds.
TEST(AtomicFile, TemporaryFilesArePrivateAndTheStaleOnesGoAtTheNextSave) {
    const std::string directory = test::freshDirectory("files/atomic/stale");
    const std::string path = directory + "/SWEEP.RES";
    test::writeBytes(path, "old");
    ::chmod(path.c_str(), 0600);
    // This file is named for this target, so it is taken as stale and removed when the next
    // AtomicFile for SWEEP.RES opens.
    test::writeBytes(directory + "/.SWEEP.RES.123456.tmp", "left by a killed save");
    // Kept, because it belongs to another target.
    test::writeBytes(directory + "/.OTHER.RES.123456.tmp", "another target's");
    // Kept, because its middle part differs from what the program puts in its own temporary names.
    test::writeBytes(directory + "/.SWEEP.RES.mine.tmp", "not the program's name");
    {
        AtomicFile inProgress(path);
        ASSERT_TRUE(inProgress.ok());
        AtomicFile second(path);  // sees the first one's file and leaves it
        ASSERT_TRUE(second.ok());
        EXPECT_FALSE(fs::exists(directory + "/.SWEEP.RES.123456.tmp"));
        EXPECT_EQ(filesIn(directory), 5);  // the target, two others' and the two in progress
        for (const auto& entry : fs::directory_iterator(directory)) {
            const std::string name = entry.path().filename().string();
            // Only the two in-progress temporaries match, and both must be readable and writable
            // by the owner alone.
            if (name.ends_with(".tmp") && name.starts_with(".SWEEP.RES.") && name != ".SWEEP.RES.mine.tmp")
                EXPECT_EQ(entry.status().permissions(), fs::perms(0600)) << name;
        }
    }
    EXPECT_EQ(test::fileBytes(path), "old");
    EXPECT_TRUE(fs::exists(directory + "/.OTHER.RES.123456.tmp"));
    EXPECT_TRUE(fs::exists(directory + "/.SWEEP.RES.mine.tmp"));
    // Both uncommitted files removed their temporaries when they left scope, and the target still
    // holds its old bytes.
    EXPECT_EQ(filesIn(directory), 3);
}

TEST(AtomicFile, ASaveThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    const std::string directory = test::freshDirectory("files/atomic/link");
    fs::create_directory(directory + "/real");
    const std::string real = directory + "/real/RC.CIR";
    test::writeBytes(real, "old");
    ::chmod(real.c_str(), 0604);
    const std::string link = directory + "/RC.CIR";
    fs::create_symlink("real/RC.CIR", link);
    // A chain of two links: CHAIN.CIR names RC.CIR, which names real/RC.CIR.
    fs::create_symlink("RC.CIR", directory + "/CHAIN.CIR");
    ASSERT_TRUE(writeFileAtomically(directory + "/CHAIN.CIR", "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(directory + "/CHAIN.CIR"));
    EXPECT_EQ(test::fileBytes(real), "new");
    // The real file keeps its own 0604 mode through the replacement.
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0604));
    // No temporary file is left next to the real file either.
    EXPECT_EQ(filesIn(directory + "/real"), 1);
    // A link to no file yet makes that file.
    fs::create_symlink("real/NEW.CIR", directory + "/NEW.CIR");
    ASSERT_TRUE(writeFileAtomically(directory + "/NEW.CIR", "made"));
    EXPECT_EQ(test::fileBytes(directory + "/real/NEW.CIR"), "made");
    EXPECT_TRUE(fs::is_symlink(directory + "/NEW.CIR"));
}

TEST(AtomicFile, AReplacedFileKeepsItsOwnerAndGroup) {
    // Giving a file to another user needs root, so this test runs only with an effective user id
    // of 0.
    if (::geteuid() != 0) GTEST_SKIP() << "only a privileged user can give a file to another owner";
    const std::string directory = test::freshDirectory("files/atomic/owner");
    const std::string path = directory + "/RC.CIR";
    test::writeBytes(path, "old");
    // Arbitrary ids that need no matching account. The replacement must carry them over.
    ASSERT_EQ(::chown(path.c_str(), 12345, 23456), 0);
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    struct stat replaced {};
    ASSERT_EQ(::stat(path.c_str(), &replaced), 0);
    EXPECT_EQ(replaced.st_uid, 12345u);
    EXPECT_EQ(replaced.st_gid, 23456u);
}

}  // namespace
}  // namespace tirenka
