// The load as a whole: what the store and the settings hold when it ends, however it
// ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/circuit_reader.h"
#include "files/load_helpers.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::elementNames;
using test::Loaded;

std::string resistorLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "R" + std::to_string(i) + " 1 2 " + std::to_string(i) + "\r\n";
    return text;
}

constexpr const char* WithInvalidLines = "R1 1 2 5\r\n!NO 4\r\nX 1 2\r\n!F1 7\r\nC1 3 4 bad\r\nL1 1 2 3\r\n";

TEST(CircuitLoad, ContinueKeepsEverythingButTheDroppedElement) {
    Loaded l;
    l.read(WithInvalidLines);
    EXPECT_EQ(l.result.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(elementNames(l.circuit), (std::vector<std::string>{"R1", "C1", "L1"}));
    EXPECT_EQ(l.host.reports.size(), 2u);
    EXPECT_EQ(l.settings.initialFrequency, 7);
    EXPECT_EQ(l.settings.analysisNode, 1);  // an element was dropped: its nodes may be gone
}

TEST(CircuitLoad, AbortEmptiesTheCircuitAndKeepsTheSettingsReadSoFar) {
    for (int abortAt : {1, 2}) {
        Loaded l;
        l.circuit.nodeCount = 5;
        l.host.abortAtReport = abortAt;
        l.read(WithInvalidLines);
        EXPECT_EQ(l.result.outcome, LoadOutcome::Stopped);
        EXPECT_EQ(l.result.stop, LoadStop::aborted);
        EXPECT_EQ(l.circuit.elementCount(), 0);
        EXPECT_EQ(l.circuit.nodeCount, 0);
        EXPECT_EQ(l.settings.analysisNode, 1);
        EXPECT_EQ(l.settings.initialFrequency, abortAt == 1 ? 0.1 : 7);
        EXPECT_EQ(static_cast<int>(l.host.reports.size()), abortAt);  // nothing read after
    }
}

TEST(CircuitLoad, ReplacesTheStoreAndItsNumbering) {
    Loaded l;
    l.read(resistorLines(3));
    l.circuit.componentCount = 3;
    l.circuit.nodeCount = 2;
    l.state.nodesNumbered = l.state.resultsValid = true;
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
    l.read(resistorLines(700) + "!F1 3");
    EXPECT_EQ(l.result.outcome, LoadOutcome::Loaded);
    ASSERT_EQ(l.circuit.elementCount(), 700);
    EXPECT_EQ(l.circuit.element(700).params[0], "700");
    EXPECT_EQ(l.settings.initialFrequency, 3);
}

TEST(CircuitLoad, TheSevenHundredAndFirstStopsTheLoad) {
    for (const char* extra : {"R701 1 2 5\r\n", "X 1 2\r\n"}) {
        Loaded l;
        l.read(resistorLines(700) + extra + "!F1 3");
        EXPECT_EQ(l.result.outcome, LoadOutcome::Stopped);
        EXPECT_EQ(l.result.stop, LoadStop::tooManyElements);
        EXPECT_EQ(l.circuit.elementCount(), 700);
        EXPECT_EQ(l.settings.initialFrequency, 0.1);
        EXPECT_TRUE(l.host.reports.empty());
    }
}

TEST(CircuitLoad, AReadErrorStopsTheLoadWithWhatWasRead) {
    // What a failing disk leaves: the bytes before the failure.
    const FileBytes failed{"R1 1 2 5\r\nC1 3 4 5\r\nL1 5", true};
    Loaded l;
    const LoadResult result = CircuitReader(failed, l.circuit, l.settings, l.state, l.host).read();
    EXPECT_EQ(result.outcome, LoadOutcome::Stopped);
    EXPECT_EQ(result.stop, LoadStop::readError);
    EXPECT_EQ(elementNames(l.circuit), (std::vector<std::string>{"R1", "C1", "L1"}));
    // A read that fails: a folder opens, but gives no bytes.
    const std::string folder = test::outputPath("files/a-folder");
    std::filesystem::create_directories(folder);
    const std::optional<FileBytes> bytes = readFileBytes(folder);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->readError);
}

TEST(CircuitLoad, AFileThatCannotBeOpenedChangesNothing) {
    const std::string directory = test::outputPath("files/not-a-file.cir");
    std::filesystem::create_directories(directory);
    for (const std::string& path : {test::fixturePath("files/no-such-file.cir"), directory}) {
        Loaded l;
        l.read("R1 1 2 5\r\n!NO 3\r\n!F1 9");
        const LoadResult result = loadCircuitFile(path, l.circuit, l.settings, l.state, l.host);
        EXPECT_EQ(result.outcome, LoadOutcome::NotOpened) << path;
        EXPECT_EQ(elementNames(l.circuit), (std::vector<std::string>{"R1"}));
        EXPECT_EQ(l.settings.analysisNode, 3);
        EXPECT_EQ(l.settings.initialFrequency, 9);
    }
}

}  // namespace
}  // namespace tirenka
