// Exit statuses and the program's messages on standard error: wrong arguments, files
// that cannot be read, and analyses that cannot be done.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "files/file_bytes.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::cliFixture;
using test::runCli;

// This is the usage text as --help prints it on standard output; a wrong argument list must
// reproduce it exactly on standard error.
std::string usage() { return runCli({"--help"}).out; }

TEST(CliStatus, HelpPrintsTheUsageOnStandardOutput) {
    const test::CliRun run = runCli({"--help"});
    EXPECT_EQ(run.status, 0);
    // rfind from position 0 succeeds only when the output begins with the usage line.
    EXPECT_EQ(run.out.rfind("usage: tirenka-cli COMMAND FILE.CIR [options]\n", 0), 0u);
    for (const char* command :
         {"netlist", "results", "solve", "save", "spice", "measure", "delay", "pz", "--node", "--json", "--ref", "--impedance"})
        EXPECT_NE(run.out.find(command), std::string::npos) << command;
}

class CliWrongArguments : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CliWrongArguments, GiveTheUsageAndStatus2) {
    std::vector<std::string> arguments = GetParam();
    for (std::string& a : arguments) {
        // Only names ending in .cir become fixture paths, while commands, options and numbers pass
        // through unchanged.
        if (a.ends_with(".cir")) a = cliFixture(a);
    }
    const test::CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, usage());
    EXPECT_EQ(run.out, "");
}

// Every list here is refused before any analysis. The cases are a missing command or file and an
// unknown command or option. They include a missing, extra or unparsable frequency such as 1k, and
// a node of 0, 1.5 or x. Others give options a command does not take, such as --json for solve,
// --plot for measure or --impedance for save and delay. The rest are --ref combined with
// --impedance, a --ref without a number or of 0, and delay without a frequency.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliWrongArguments,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"divider.cir"},
                      std::vector<std::string>{"frobnicate", "divider.cir"},
                      std::vector<std::string>{"netlist"},
                      std::vector<std::string>{"netlist", "divider.cir", "lowpass.cir"},
                      std::vector<std::string>{"solve", "divider.cir"},
                      std::vector<std::string>{"solve", "divider.cir", "1k"},
                      std::vector<std::string>{"solve", "divider.cir", "1000", "2000"},
                      std::vector<std::string>{"netlist", "divider.cir", "--node"},
                      std::vector<std::string>{"netlist", "divider.cir", "--node", "0"},
                      std::vector<std::string>{"netlist", "divider.cir", "--node", "1.5"},
                      std::vector<std::string>{"netlist", "divider.cir", "--node", "x"},
                      std::vector<std::string>{"netlist", "divider.cir", "--frob"},
                      std::vector<std::string>{"measure", "divider.cir", "1000"},
                      std::vector<std::string>{"measure", "divider.cir", "--plot"},
                      std::vector<std::string>{"solve", "divider.cir", "1000", "--json"},
                      std::vector<std::string>{"solve", "divider.cir", "1000", "--ref"},
                      std::vector<std::string>{"solve", "divider.cir", "1000", "--ref", "0"},
                      std::vector<std::string>{"solve", "divider.cir", "1000", "--ref", "2", "--impedance"},
                      std::vector<std::string>{"netlist", "divider.cir", "--ref", "2"},
                      std::vector<std::string>{"save", "divider.cir", "--impedance"},
                      std::vector<std::string>{"delay", "divider.cir"},
                      std::vector<std::string>{"delay", "divider.cir", "1000", "--impedance"}));

// Each reason a circuit file cannot be read has its own message, and status 2.
TEST(CliStatus, AFileThatCannotBeReadSaysWhyWithStatus2) {
    const std::string directory = test::freshDirectory("cli/unreadable");
    const std::string fifo = directory + "/PIPE.CIR";
    // A named pipe exists but is not a regular file, so reading it must be refused rather than
    // block.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string huge = directory + "/HUGE.CIR";
    test::writeBytes(huge, "");
    // Two shifted left by 30 is 2147483648 bytes; the file is extended without writing data, so
    // the size check is reached without filling the disk.
    std::filesystem::resize_file(huge, std::uintmax_t{2} << 30);  // sparse zeros
    const std::string empty = directory + "/EMPTY.CIR";
    test::writeBytes(empty, "");
    const std::string zeros = directory + "/ZEROS.CIR";
    test::writeBytes(zeros, std::string(100, '\0'));
    // A single name of 304 characters is longer than common file systems allow for one path
    // component.
    const std::string longName = directory + "/" + std::string(300, 'N') + ".CIR";
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {cliFixture("missing.cir"), "File not found"}, {cliFixture(""), "Not a file"},
        {fifo, "Not a file"},                          {"/dev/null", "Not a file"},
        {longName, "Name too long"},                   {huge, "File too large"},
        {empty, "Not a circuit"},                      {zeros, "Not a circuit"},
    };
    for (const auto& c : cases) {
        // netlist is used because it needs only the reading, so every failure here comes from
        // opening or reading the file.
        const test::CliRun run = runCli({"netlist", c.path});
        EXPECT_EQ(run.status, 2) << c.path;
        // Each message has the form "reason : path" followed by a newline and nothing else.
        EXPECT_EQ(run.err, c.message + " : " + c.path + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliStatus, AFileWithoutReadPermissionIsSaidSo) {
    // A process with effective user id 0 can read the file despite its mode, so the expected
    // refusal would not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 000";
    const std::string path = test::freshDirectory("cli/secret") + "/SECRET.CIR";
    test::writeBytes(path, "R1 1 2 5\r\n");
    ::chmod(path.c_str(), 0);
    const test::CliRun run = runCli({"netlist", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "No permission : " + path + "\n");
}

struct FailureCase {
    std::vector<std::string> arguments;  // the second is a fixture's name
    std::string message;
    bool writesTable;  // results: the table is still written, without the missing points
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    for (const std::string& a : c.arguments) *os << a << " ";
}

class CliAnalysisFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CliAnalysisFailure, IsStatus3WithTheProgramsMessage) {
    const FailureCase& c = GetParam();
    std::vector<std::string> arguments = c.arguments;
    // Only the second argument is a fixture's name; the command, frequencies and options stay as
    // listed.
    arguments[1] = cliFixture(arguments[1]);
    const test::CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, c.message + "\n");
    if (c.writesTable) {
        // A table that results writes despite the failure still ends with a blank line and End, as
        // the pointless table of many_nodes shows below.
        EXPECT_NE(run.out.find("\r\n\r\nEnd\r\n"), std::string::npos);
    } else {
        EXPECT_EQ(run.out, "");
    }
}

// Status 3 marks a circuit that was read but cannot be analysed. results still writes its table
// for each cause except bad_sweep.cir's invalid data, while every other command writes nothing.
// The ratio cases fail for a reference node the circuit lacks (3 or 9) and for the analysis node
// itself (2).
INSTANTIATE_TEST_SUITE_P(
    Cases, CliAnalysisFailure,
    ::testing::Values(FailureCase{{"netlist", "many_nodes.cir"}, "Too many nodes", false},
                      FailureCase{{"results", "many_nodes.cir"}, "Too many nodes", true},
                      FailureCase{{"solve", "many_nodes.cir", "1000"}, "Too many nodes", false},
                      FailureCase{{"spice", "many_nodes.cir"}, "Too many nodes", false},
                      FailureCase{{"solve", "no_source.cir", "1000"}, "No source", false},
                      FailureCase{{"results", "no_source.cir"}, "No source", true},
                      FailureCase{{"solve", "floating.cir", "1000"}, "No ground", false},
                      FailureCase{{"results", "floating.cir"}, "No ground", true},
                      FailureCase{{"solve", "floating_node.cir", "1000"}, "Floating node : R2", false},
                      FailureCase{{"results", "floating_node.cir"}, "Floating node : R2", true},
                      FailureCase{{"solve", "shorted_source.cir", "1000"}, "Shorted source : V1", false},
                      FailureCase{{"solve", "source_loop.cir", "1000"}, "Source loop : V1", false},
                      // L and C cancel at 100 rad/s exactly: no cause in the connections
                      FailureCase{{"solve", "resonance.cir", "100"}, "Singular system", false},
                      FailureCase{{"solve", "bad_trafo.cir", "1000"}, "Invalid Trafo : N1", false},
                      FailureCase{{"results", "bad_trafo.cir"}, "Invalid Trafo : N1", true},
                      FailureCase{{"results", "bad_sweep.cir"}, "Invalid data", false},
                      FailureCase{{"spice", "bad_sweep.cir"}, "Invalid data", false},
                      // F2 = 1e308 Hz: its angular frequency is beyond the largest double
                      FailureCase{{"spice", "huge_sweep.cir"}, "Invalid data", false},
                      // F1 = 0 on a logarithmic axis
                      FailureCase{{"spice", "divider.cir"}, "Invalid data", false},
                      FailureCase{{"solve", "divider.cir", "2e10"}, "Invalid data", false},
                      FailureCase{{"measure", "many_nodes.cir"}, "Too many nodes", false},
                      FailureCase{{"measure", "floating.cir", "--json"}, "No ground", false},
                      FailureCase{{"measure", "bad_trafo.cir"}, "Invalid Trafo : N1", false},
                      FailureCase{{"measure", "bad_sweep.cir"}, "Invalid data", false},
                      FailureCase{{"measure", "divider.cir"}, "Invalid data", false},
                      FailureCase{{"solve", "divider.cir", "-5e-7"}, "Invalid data", false},
                      // The ratio to a node the circuit lacks, or to the analysis node itself
                      FailureCase{{"solve", "lowpass.cir", "1000", "--ref", "3"}, "Invalid data", false},
                      FailureCase{{"delay", "lowpass.cir", "1000", "--ref", "2"}, "Invalid data", false},
                      FailureCase{{"results", "divider.cir", "--ref", "9"}, "Invalid data", true},
                      FailureCase{{"measure", "lowpass.cir", "--ref", "9"}, "Invalid data", false},
                      FailureCase{{"delay", "no_source.cir", "1000"}, "No source", false},
                      FailureCase{{"delay", "divider.cir", "2e10"}, "Invalid data", false},
                      // GB = 0 behind Rout = 75: an op-amp with no gain at all
                      FailureCase{{"solve", "dead_opamp.cir", "1000"}, "Invalid parameter : A1", false},
                      FailureCase{{"results", "dead_opamp.cir"}, "Invalid parameter : A1", true},
                      FailureCase{{"measure", "dead_opamp.cir"}, "Invalid parameter : A1", false}));

TEST(CliStatus, ACircuitSingularAtOneFrequencySolvesAtAnother) {
    const test::CliRun run = runCli({"solve", cliFixture("resonance.cir"), "99"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The output starts with 99 Hz in the 17-character form, so the line was solved at that
    // frequency.
    EXPECT_EQ(run.out.rfind(" 9.9000000000E+01", 0), 0u) << run.out;
}

TEST(CliStatus, WhatCanBeDoneWithoutTheAnalysisSucceeds) {
    // save and netlist of bad_trafo.cir succeed because neither needs the analysis that rejects
    // the transformer.
    for (const char* command : {"save", "netlist"}) {
        const test::CliRun run = runCli({command, cliFixture("bad_trafo.cir")});
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.err, "");
    }
    // many_nodes.cir can be saved, although netlist of it fails with status 3 in the cases above.
    EXPECT_EQ(runCli({"save", cliFixture("many_nodes.cir")}).status, 0);
}

TEST(CliStatus, ATableWithoutAnyPointKeepsItsHeaderAndEnd) {
    const test::CliRun run = runCli({"results", cliFixture("many_nodes.cir")});
    // The table has the circuit's name, a blank line, the column header of six 20-character
    // fields, a blank line and End, each line ending in CR LF.
    EXPECT_EQ(run.out, "many_nodes\r\n\r\nFrequency Hz        Phase               Module              Real          "
                       "      Imaginary           Decibel             \r\n\r\nEnd\r\n");
}

// The reading goes on to name every line the reader refuses, but no command works on
// what it read in their place: nothing is written and the status is 2.
TEST(CliStatus, InvalidDataNamesEachLineAndEndsEveryCommandWithStatus2) {
    const std::string path = cliFixture("invalid.cir");
    const std::string picture = test::outputPath("cli/invalid_data.png");
    // Removing the picture first means the check at the end shows that no render run here wrote
    // one.
    std::remove(picture.c_str());
    const std::vector<std::vector<std::string>> commands = {
        {"netlist", path},         {"results", path},          {"solve", path, "1000"},
        {"save", path},            {"spice", path},            {"measure", path, "--json"},
        {"delay", path, "1000"},   {"render", path, picture},  {"render", path, picture, "--plot"},
    };
    for (const std::vector<std::string>& arguments : commands) {
        const test::CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 2) << arguments[0];
        EXPECT_EQ(run.err, path + ":2: Invalid data : X1\n" + path + ":3: Invalid data : R1\n") << arguments[0];
        EXPECT_EQ(run.out, "") << arguments[0];
    }
    EXPECT_FALSE(std::filesystem::exists(picture));
}

TEST(CliStatus, OutputThatCannotBeWrittenIsStatus1) {
    for (const char* command : {"results", "save"}) {
        // Writes to /dev/full fail with no space left, so results and save must detect the failure
        // on standard output and report it.
        const test::CliRun run = runCli({command, cliFixture("divider.cir")}, "/dev/full");
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_EQ(run.err, "Save error : standard output (no space left on device)\n");
    }
}

TEST(CliStatus, AFileTooLongForTheCircuitIsStatus2) {
    std::string text;
    // This writes 701 resistor lines, named R0 to R99 repeating, each between nodes 257 and 258;
    // the save must stop on the number of elements.
    for (int i = 0; i < 701; ++i) text += "R" + std::to_string(i % 100) + "  257  258  1\r\n";
    const std::string path = test::outputPath("cli/too_long.cir");
    test::writeBytes(path, text);
    const test::CliRun run = runCli({"save", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Too many elements : " + path + "\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace tirenka
