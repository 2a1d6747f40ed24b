// Each command's output: the bytes the program's own writers give for the same file,
// and, where the numbers are plain, the bytes themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/point_analysis.h"
#include "cli/cli_runner.h"
#include "analysis/analysis_setup.h"
#include "files/circuit_file_save.h"
#include "files/file_bytes.h"
#include "files/load_helpers.h"
#include "files/results_file.h"
#include "files/results_lines.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::cliFixture;
using test::Loaded;
using test::runCli;

// Chooses which of the program's writers produces the expected bytes: the netlist text, the saved
// circuit text, or the results table.
enum class Library { netlist, save, results };

struct OutputCase {
    const char* command;
    Library library;
    const char* fixture;
};

// gtest uses this to name a parameter, so a failure reads as, for example, "save coupled.cir".
void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.command << " " << c.fixture; }

// Name the table as the file dialog would: the file's name without its extension.
std::string libraryBytes(Library library, const std::string& fixture) {
    // Loads the fixture's bytes into circuit, settings and state, just as the command does, so
    // both outputs start from the same data.
    Loaded l;
    l.read(test::fileBytes(cliFixture(fixture)));
    if (library == Library::netlist) return *savedFileText(SavedFile::netlist, l.circuit, l.settings, l.state);
    if (library == Library::save) return *savedFileText(SavedFile::circuit, l.circuit, l.settings, l.state);
    std::string bytes;
    // Collects every chunk writeResults hands over and returns true for each one.
    const ResultsSink sink = [&bytes](std::string_view b) {
        bytes += b;
        return true;
    };
    // For "divider.cir", the table is named "divider", the text before the first dot.
    writeResults(sink, fixture.substr(0, fixture.find('.')), l.circuit, l.settings, l.state);
    return bytes;
}

class CliOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(CliOutput, IsWhatTheProgramWrites) {
    const OutputCase& c = GetParam();
    const test::CliRun run = runCli({c.command, cliFixture(c.fixture)});
    const std::string expected = libraryBytes(c.library, c.fixture);
    EXPECT_EQ(run.out, expected);
    // Without this check, an empty writer output and an empty command output would pass the
    // comparison together.
    EXPECT_GT(expected.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliOutput,
    ::testing::Values(OutputCase{"netlist", Library::netlist, "divider.cir"},
                      OutputCase{"netlist", Library::netlist, "coupled.cir"},
                      OutputCase{"netlist", Library::netlist, "bad_trafo.cir"},
                      OutputCase{"save", Library::save, "divider.cir"},
                      OutputCase{"save", Library::save, "coupled.cir"},
                      OutputCase{"save", Library::save, "many_nodes.cir"},
                      OutputCase{"results", Library::results, "divider.cir"},
                      OutputCase{"results", Library::results, "lowpass.cir"},
                      OutputCase{"results", Library::results, "coupled.cir"}));

TEST(CliOutput, NetlistOfTheDivider) {
    const test::CliRun run = runCli({"netlist", cliFixture("divider.cir")});
    // Here nodes are numbered with 0 as ground. R1 joins source node 2 to middle node 1, and R2
    // joins node 1 to ground.
    EXPECT_EQ(run.out, "2\r\nR2  1  0  1000  \r\nR1  2  1  1000  \r\nV1  2  0  1  AC  \r\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

TEST(CliOutput, SaveWritesTheElementsSortedByType) {
    const test::CliRun run = runCli({"save", cliFixture("divider.cir")});
    const std::string original = test::fileBytes(cliFixture("divider.cir"));
    const std::string settings = original.substr(original.find("!Idioma"));
    // The saved text uses the file's own node identifiers (257, 258, 259), not the netlist's
    // numbers. After the elements, the fixture's settings from "!Idioma" onward are copied
    // unchanged.
    EXPECT_EQ(run.out, "R2  258  259  1000  \r\nR1  257  258  1000  \r\nV1  257  259  1  AC  \r\n=  515  259  \r\n" +
                           settings);
    EXPECT_EQ(run.status, 0);
}

TEST(CliOutput, ResultsAreNamedAfterTheFileAndWrittenInItsLanguage) {
    const test::CliRun run = runCli({"results", cliFixture("lowpass.cir")});
    // The 27 bytes are: the file's name, a blank line, and the start of the heading in the file's
    // language. The table ends with "Fim" on its own line.
    EXPECT_EQ(run.out.substr(0, 27), "lowpass\r\n\r\nFrequ\x88ncia Hz   ");
    EXPECT_EQ(run.out.substr(run.out.size() - 7), "\r\nFim\r\n");
    EXPECT_NE(run.out.find("\r\n 2.0010000000E+04   -8.5452398947E+01    7.9287302597E-02"), std::string::npos);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

struct SolveCase {
    const char* fixture;
    const char* frequency;
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.fixture << " at " << c.frequency; }

class CliSolve : public ::testing::TestWithParam<SolveCase> {};

// Builds the expected line through the library, then requires the command to print exactly that
// line followed by CRLF. The library path is: load, number the netlist, solve at the parsed
// frequency, and format with resultsDataLine.
TEST_P(CliSolve, IsOneResultsLineOfTheLibrary) {
    const SolveCase& c = GetParam();
    Loaded l;
    l.read(test::fileBytes(cliFixture(c.fixture)));
    const Netlist netlist = *numberedNetlist(l.circuit, l.state);
    const double f = std::stod(c.frequency);
    SweepSolver solver;
    NodeResponse response;
    ASSERT_TRUE(solveChosen(solver, netlist, l.settings, f, response).solved());

    const test::CliRun run = runCli({"solve", cliFixture(c.fixture), c.frequency});
    EXPECT_EQ(run.out, resultsDataLine(f, response) + "\r\n");
    EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliSolve,
                         ::testing::Values(SolveCase{"lowpass.cir", "1591.5"}, SolveCase{"coupled.cir", "1e4"},
                                           SolveCase{"coupled.cir", "-2.5e5"}, SolveCase{"divider.cir", "0"}));

TEST(CliSolve, TakesTheFrequencyInTheFilesUnit) {
    // R = 1000, C = 1e-7: the corner lies at 1e4 rad/s, which a file in hertz reads as
    // 1e4 Hz, far above it.
    const std::string radians = " 1.0000000000E+04   -4.5000000000E+01    7.0710678119E-01    5.0000000000E-01   "
                                "-5.0000000000E-01   -3.0102999566E+00\r\n";
    const std::string file = test::fileBytes(cliFixture("lowpass.cir"));
    // The copy is written under the test output folder so the fixture itself stays unchanged.
    const std::string path = test::outputPath("cli/lowpass_rad.cir");
    // Appending "!RAD/S" switches only the unit. At the corner, the row reads phase -45, magnitude
    // 0.7071 (1/√2), real 0.5, imaginary -0.5 and -3.0103 dB.
    test::writeBytes(path, file + "!RAD/S\r\n");
    EXPECT_EQ(runCli({"solve", path, "1e4"}).out, radians);
    // The unchanged file reads 1e4 as hertz, so its row cannot match the corner.
    EXPECT_NE(runCli({"solve", cliFixture("lowpass.cir"), "1e4"}).out, radians);
}

}  // namespace
}  // namespace tirenka
