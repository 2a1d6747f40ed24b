// The load as a whole: what the store and the settings hold when it ends, however it
// ends.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <filesystem>
#include <string>

#include "files/circuit_reader.h"
#include "files/load_helpers.h"
#include "files/file_bytes.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::elementNames;
using test::Loaded;

// Element i is written with parameter i, so the value of element(700) shows that the last line was
// kept.
std::string resistorLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "R" + std::to_string(i) + " 1 2 " + std::to_string(i) + "\r\n";
    return text;
}

// Six lines that draw two reports. The X line is the element dropped, leaving R1, C1 and L1.
constexpr const char* WithInvalidLines = "R1 1 2 5\r\n!NO 4\r\nX 1 2\r\n!F1 7\r\nC1 3 4 bad\r\nL1 1 2 3\r\n";

TEST(CircuitLoad, ContinueKeepsEverythingButTheDroppedElement) {
    Loaded l;
    l.read(WithInvalidLines);
    EXPECT_EQ(l.result.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(elementNames(l.circuit), (std::vector<std::string>{"R1", "C1", "L1"}));
    EXPECT_EQ(l.host.reports.size(), 2u);
    // Settings after a reported line are still read, since !F1 7 comes after X 1 2.
    EXPECT_EQ(l.settings.initialFrequency, 7);
    EXPECT_EQ(l.settings.analysisNode, 1);  // an element was dropped: its nodes may be gone
}

TEST(CircuitLoad, ReplacesTheStoreAndItsNumbering) {
    Loaded l;
    l.read(resistorLines(3));
    // Numbering left over from earlier work, which the load must throw away.
    l.circuit.componentCount = 3;
    l.circuit.nodeCount = 2;
    l.state.nodesNumbered = l.state.resultsValid = true;
    // The last line has no CR LF and is still read. No element is dropped here, so !NO 2 is kept.
    l.read("C9 1 2 1\r\n!NO 2");
    EXPECT_EQ(elementNames(l.circuit), (std::vector<std::string>{"C9"}));
    EXPECT_EQ(l.circuit.componentCount, 0);
    EXPECT_EQ(l.circuit.nodeCount, 0);
    EXPECT_FALSE(l.state.nodesNumbered);
    EXPECT_FALSE(l.state.resultsValid);
    EXPECT_EQ(l.settings.analysisNode, 2);
}

TEST(CircuitLoad, SevenHundredElementsReloadWhole) {
    Loaded l;
    // 700 elements is the most that still loads, and a setting after them is read too.
    l.read(resistorLines(700) + "!F1 3");
    EXPECT_EQ(l.result.outcome, LoadOutcome::Loaded);
    ASSERT_EQ(l.circuit.elementCount(), 700);
    EXPECT_EQ(l.circuit.element(700).params[0], "700");
    EXPECT_EQ(l.settings.initialFrequency, 3);
}

// What was on screen before a load that does not finish: two elements, numbered, with
// settings of their own.
constexpr const char* Before = "R1 1 2 5\r\nC1 3 4 5\r\n!NO 2\r\n!F1 9\r\n!RAD/S\r\n!LN";

// Checks that a load which did not finish left the circuit, its node count, its settings and both
// flags exactly as readBefore set them.
void expectAsBefore(const Loaded& l, const std::string& what) {
    EXPECT_EQ(l.result.outcome == LoadOutcome::Loaded, false) << what;
    EXPECT_EQ(elementNames(l.circuit), (std::vector<std::string>{"R1", "C1"})) << what;
    EXPECT_EQ(l.circuit.nodeCount, 4) << what;
    // The expected settings come from a fresh load of Before into a separate Loaded.
    EXPECT_EQ(test::settingsFields(l.settings), test::settingsFields([] {
                  Loaded b;
                  b.read(Before);
                  return b.settings;
              }())) << what;
    EXPECT_TRUE(l.state.nodesNumbered) << what;
    EXPECT_TRUE(l.state.resultsValid) << what;
}

void readBefore(Loaded& l) {
    l.read(Before);
    // Set after the read, because a load clears the numbering and these flags.
    l.circuit.nodeCount = 4;
    l.state.nodesNumbered = l.state.resultsValid = true;
}

TEST(CircuitLoad, ALoadThatStopsLeavesWhatWasThere) {
    struct Case {
        const char* what;
        std::string bytes;
        int abortAt;
        LoadStop stop;
    };
    // abortAt n has the host abort at its nth report. An element past the 700th, or any element
    // line after 700 elements, stops the load. So do an empty file, a file of zeros and a file
    // with only unknown keywords.
    const Case cases[] = {
        {"abort at the first", WithInvalidLines, 1, LoadStop::aborted},
        {"abort at the second", WithInvalidLines, 2, LoadStop::aborted},
        {"an element too many", resistorLines(700) + "R701 1 2 5\r\n!F1 3", 0, LoadStop::tooManyElements},
        {"a line too many", resistorLines(700) + "X 1 2\r\n!F1 3", 0, LoadStop::tooManyElements},
        {"no line at all", "", 0, LoadStop::notACircuit},
        {"zeros", std::string(4096, '\0'), 0, LoadStop::notACircuit},
        {"only unknown keywords", "!NOTHING\r\n!F9\r\n", 0, LoadStop::notACircuit},
    };
    for (const Case& c : cases) {
        Loaded l;
        readBefore(l);
        l.host.abortAtReport = c.abortAt;
        l.read(c.bytes);
        EXPECT_EQ(l.result.stop, c.stop) << c.what;
        expectAsBefore(l, c.what);
    }
}

TEST(CircuitLoad, OneElementOrOneSettingIsACircuit) {
    // Any one recognised element or setting line is enough, even without a line ending.
    for (const char* bytes : {"R1 1 2 5", "!F1 3", "!IMPEDANCE", "!Idioma 1"}) {
        Loaded l;
        l.read(bytes);
        EXPECT_EQ(l.result.outcome, LoadOutcome::Loaded) << bytes;
    }
}

// The files a load meets, made on disk.
struct LoadFiles : ::testing::Test {
    // Each test gets a fresh directory of its own.
    std::string directory = test::freshDirectory("files/load-faults");
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = directory + "/" + name;
        test::writeBytes(path, bytes);
        return path;
    }
};

// Fails every read after the first 16 KB, as a failing disk does.
ssize_t failAfter16k(int fd, void* buffer, std::size_t size) {
    // The descriptor's current offset tells how much has been read, and reads stop exactly at
    // 16384. A read starting at 16000 with room for 4096 gets 384 bytes, and the next one fails
    // with EIO.
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at >= 16384) {
        errno = EIO;
        return -1;
    }
    return ::read(fd, buffer, std::min<std::size_t>(size, static_cast<std::size_t>(16384 - at)));
}

TEST_F(LoadFiles, AReadErrorLeavesTheCircuitOnScreenWhole) {
    std::string lines;  // as wide as the program writes them
    // Each line is 36 to 38 bytes long, so 681 of them come to well over 16 KB and the load
    // reaches the failing read.
    for (int i = 1; i <= 681; ++i) lines += "R" + std::to_string(i) + "  17990  18246  1000" + std::string(12, ' ') + "\r\n";
    const std::string path = file("BIGC.CIR", lines);
    ASSERT_GT(std::filesystem::file_size(path), 16384u);
    Loaded l;
    readBefore(l);
    // The read function is passed in, so the failure comes from failAfter16k instead of the disk.
    l.result = loadCircuitFile(path, l.circuit, l.settings, l.state, l.host, failAfter16k);
    EXPECT_EQ(l.result.outcome, LoadOutcome::NotOpened);
    EXPECT_EQ(l.result.fault, FileFault::readError);
    expectAsBefore(l, "read error");
    // The same file read whole is the 681 resistors.
    l.result = loadCircuitFile(path, l.circuit, l.settings, l.state, l.host);
    EXPECT_EQ(l.circuit.elementCount(), 681);
}

TEST_F(LoadFiles, EachFaultIsNamedAndChangesNothing) {
    const std::string fifo = directory + "/PIPE.CIR";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_directory(directory + "/DIR.CIR");
    const std::string big = file("BIG.CIR", "");
    std::filesystem::resize_file(big, MaxCircuitFileBytes + 1);  // sparse: no disk, no time
    // A missing file or directory, a directory, a pipe, a device, a 304-character name and a file
    // one byte over the limit each give their own fault.
    const struct {
        std::string path;
        FileFault fault;
    } cases[] = {
        {directory + "/NONE.CIR", FileFault::notFound},
        {directory + "/NONE/X.CIR", FileFault::notFound},
        {directory + "/DIR.CIR", FileFault::notAFile},
        {fifo, FileFault::notAFile},  // opened without waiting for a writer
        {"/dev/zero", FileFault::notAFile},
        {directory + "/" + std::string(300, 'N') + ".CIR", FileFault::nameTooLong},
        {big, FileFault::tooLarge},
    };
    // Each fault must be reported before anything on screen is replaced.
    for (const auto& c : cases) {
        Loaded l;
        readBefore(l);
        l.result = loadCircuitFile(c.path, l.circuit, l.settings, l.state, l.host);
        EXPECT_EQ(l.result.fault, c.fault) << c.path;
        expectAsBefore(l, c.path);
    }
    // At the limit it is still read (and is no circuit: nothing but zeros).
    std::filesystem::resize_file(big, MaxCircuitFileBytes);
    // A file of exactly MaxCircuitFileBytes is read in full.
    EXPECT_EQ(readFileBytes(big, MaxCircuitFileBytes).bytes.size(), MaxCircuitFileBytes);
}

TEST_F(LoadFiles, AFileWithoutReadPermissionIsSaidSo) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 000";
    const std::string path = file("SECRET.CIR", "R1 1 2 5");
    ::chmod(path.c_str(), 0);
    // The fault names the missing permission rather than a missing file.
    EXPECT_EQ(readFileBytes(path, MaxCircuitFileBytes).fault, FileFault::noPermission);
}

TEST_F(LoadFiles, TheLimitIsTheLastByteRead) {
    const std::string path = file("GROW.CIR", "R1 1 2 5\r\n");
    // The file is 10 bytes long. A limit of 9 rejects it and a limit of 10 reads it whole, so the
    // limit is the largest size accepted.
    EXPECT_EQ(readFileBytes(path, 9).fault, FileFault::tooLarge);
    EXPECT_EQ(readFileBytes(path, 10).bytes, "R1 1 2 5\r\n");
}

}  // namespace
}  // namespace tirenka
