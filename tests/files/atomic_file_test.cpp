#include "files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/file_bytes.h"
#include "support/golden.h"

namespace tirenka {
namespace {

namespace fs = std::filesystem;

long filesIn(const std::string& directory) { return std::distance(fs::directory_iterator(directory), {}); }

TEST(AtomicFile, WritesANewFileAndReplacesAnOldOneWithItsPermissions) {
    const std::string directory = test::freshDirectory("files/atomic/replace");
    const std::string path = directory + "/RC.CIR";
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    EXPECT_EQ(test::fileBytes(path), "first");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(writeFileAtomically(path, std::string("second\0with a zero", 18)));
    EXPECT_EQ(test::fileBytes(path), std::string("second\0with a zero", 18));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_EQ(filesIn(directory), 1);
}

TEST(AtomicFile, ANewFileGetsTheUsualPermissions) {
    const std::string directory = test::freshDirectory("files/atomic/permissions");
    const std::string path = directory + "/NEW.NET";
    ASSERT_TRUE(writeFileAtomically(path, "0\r\n"));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0666 & ~mask));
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
    EXPECT_EQ(filesIn(directory), 1);
}

TEST(AtomicFile, FailuresReportAndLeaveNothingBehind) {
    const std::string directory = test::freshDirectory("files/atomic/failures");
    EXPECT_FALSE(writeFileAtomically(directory + "/missing/A.CIR", "x"));
    const std::string occupied = directory + "/SUB.CIR";
    fs::create_directory(occupied);  // a directory where the file should go
    fs::create_directory(occupied + "/inside");
    EXPECT_FALSE(writeFileAtomically(occupied, "x"));
    EXPECT_TRUE(fs::is_directory(occupied));
    EXPECT_EQ(filesIn(directory), 1);
}

}  // namespace
}  // namespace tirenka
