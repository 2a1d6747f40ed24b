// --set and --step change a component's value for the command alone: each must give
// what the command gives on a file edited to that value, and a name or value the
// circuit cannot take is said with the usage status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "files/file_bytes.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::cliFixture;
using test::runCli;

// lowpass.cir with R1 and C1 written as a file holds them, under the same name.
std::string editedLowPass(const std::string& r1, const std::string& c1) {
    // Starts from the fixture's bytes, so every other line of the edited file stays identical.
    std::string text = test::fileBytes(cliFixture("lowpass.cir"));
    // Replaces only the first occurrence of `from`; a missing pattern fails the test.
    const auto replace = [&](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // R1's and C1's lines are found by their node pair and the value as the fixture writes it. The
    // new value is written in the file's own form, such as 2200, not the suffix form given to
    // --set.
    replace("257  258  1000", "257  258  " + r1);
    replace("258  259  1E-7", "258  259  " + c1);
    // One directory per value pair keeps separate edits apart while the file keeps the name
    // lowpass.cir.
    const std::string path = test::outputPath("cli_values/" + r1 + "_" + c1 + "/lowpass.cir");
    test::writeBytes(path, text);
    return path;
}

// Takes `arguments` by value and returns the extended copy, so the caller's vector is untouched.
std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(CliValues, SetGivesEveryCommandWhatAFileWithThoseValuesGives) {
    // These are the values R1=2k2 and C1=47n stand for: 2k2 is 2200 and 47n is 4.7E-8.
    const std::string edited = editedLowPass("2200", "4.7E-8");
    const std::vector<std::string> sets{"--set", "R1=2k2", "--set", "C1=47n"};
    // The empty second element marks where the path goes in a command that takes a frequency after
    // it.
    const std::vector<std::vector<std::string>> commands{
        {"measure"}, {"measure", "--json"}, {"results"}, {"netlist"}, {"save"}, {"table"},
        {"solve", "", "1591.5"}, {"spice"}, {"delay", "", "300"},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command[0]);
        std::vector<std::string> onFixture = command, onEdited = command;
        // The path goes in at index 1. For {"solve", "", "1591.5"} this gives {"solve", path, "",
        // "1591.5"}, and the erase below removes the empty slot, leaving {"solve", path,
        // "1591.5"}.
        onFixture.insert(onFixture.begin() + 1, cliFixture("lowpass.cir"));
        onEdited.insert(onEdited.begin() + 1, edited);
        if (command.size() == 3) onFixture.erase(onFixture.begin() + 2), onEdited.erase(onEdited.begin() + 2);
        // The --set options go after all the positional arguments.
        const test::CliRun set = runCli(with(onFixture, sets));
        const test::CliRun file = runCli(onEdited);
        EXPECT_EQ(set.status, 0) << set.err;
        // Output and error text must match byte for byte; only the --set run's status is checked.
        EXPECT_EQ(set.out, file.out);
        EXPECT_EQ(set.err, file.err);
    }
    // Not the fixture's own answer: the values did change.
    EXPECT_NE(runCli({"measure", cliFixture("lowpass.cir")}).out, runCli({"measure", edited}).out);
}

TEST(CliValues, TheLastSetOfAComponentHoldsAndTheFileStaysAsItWas) {
    const std::string before = test::fileBytes(cliFixture("lowpass.cir"));
    // R1 is set twice, so the later 4k7 must win; save writes the circuit to standard output.
    const test::CliRun twice = runCli({"save", cliFixture("lowpass.cir"), "--set", "R1=1", "--set", "R1=4k7"});
    ASSERT_EQ(twice.status, 0) << twice.err;
    EXPECT_NE(twice.out.find("R1  257  258  4700  "), std::string::npos);
    // The fixture file's bytes must be the same after the run as before it.
    EXPECT_EQ(test::fileBytes(cliFixture("lowpass.cir")), before);
}

TEST(CliValues, StepGivesMeasureOfEachValueInTheOrderGiven) {
    const std::vector<std::string> values{"4k7", "1k", "100"}, stored{"4700", "1000", "100"};
    const test::CliRun table = runCli({"measure", cliFixture("lowpass.cir"), "--step", "R1=4k7,1k,100"});
    const test::CliRun json = runCli({"measure", cliFixture("lowpass.cir"), "--step", "R1=4k7,1k,100", "--json"});
    ASSERT_EQ(table.status, 0) << table.err;
    ASSERT_EQ(json.status, 0) << json.err;
    // The expected table output has one single-value run per step. Each run is headed by "Step R1
    // = " and the stored value, with a newline before every step but the first. For i = 1, this
    // appends "\nStep R1 = 1000\n" followed by the measure output.
    std::string expectedTable, expectedJson = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string set = "R1=" + values[i];
        const std::string one = runCli({"measure", cliFixture("lowpass.cir"), "--set", set}).out;
        std::string object = runCli({"measure", cliFixture("lowpass.cir"), "--set", set, "--json"}).out;
        // Removes the object's trailing newline, so the objects are joined into one array line by
        // ", ".
        object.pop_back();
        expectedTable += (i ? "\n" : "") + std::string("Step R1 = ") + stored[i] + "\n" + one;
        expectedJson += (i ? ", " : "") + object;
    }
    EXPECT_EQ(table.out, expectedTable);
    EXPECT_EQ(json.out, expectedJson + "]\n");
}

TEST(CliValues, AStepRangeIsItsValuesAndStepsGoOnTopOfSets) {
    // The range 10n..1u/3 must expand to exactly the three values 10n, 100n and 1u.
    const test::CliRun range = runCli({"measure", cliFixture("lowpass.cir"), "--step", "C1=10n..1u/3", "--json",
                                       "--set", "R1=2k2"});
    const test::CliRun list = runCli({"measure", cliFixture("lowpass.cir"), "--step", "C1=10n,100n,1u", "--json",
                                      "--set", "R1=2k2"});
    ASSERT_EQ(range.status, 0) << range.err;
    EXPECT_EQ(range.out, list.out);
    // Without --set R1=2k2 the output differs, which shows the steps applied on top of the set
    // value.
    EXPECT_NE(range.out, runCli({"measure", cliFixture("lowpass.cir"), "--step", "C1=10n,100n,1u", "--json"}).out);
}

TEST(CliValues, ANameOrValueTheCircuitCannotTakeIsSaidWithTheUsageStatus) {
    // Each case needs status 2, its message on standard error and nothing on standard output.
    // Names are matched case by case, so r1 is refused. A range without a /count is refused, and
    // so is a list with no values.
    const struct {
        std::vector<std::string> options;
        const char* message;
    } cases[] = {
        {{"--set", "R9=1k"}, "Invalid name : R9\n"},
        {{"--set", "r1=1k"}, "Invalid name : r1\n"},
        {{"--set", "R1=abc"}, "Invalid parameter : R1=abc\n"},
        {{"--set", "R1=2E9"}, "Invalid parameter : R1=2E9\n"},
        {{"--set", "V1=AC"}, "Invalid parameter : V1=AC\n"},
        {{"--step", "X1=1,2"}, "Invalid name : X1\n"},
        {{"--step", "R1=1k,x,2k"}, "Invalid parameter : R1=x\n"},
        {{"--step", "R1=1k,0"}, "Invalid parameter : R1=0\n"},  // would join its nodes
        {{"--step", "R1=1k..10k"}, "Invalid parameter : R1=1k..10k\n"},
        {{"--step", "R1=,,"}, "Invalid parameter : R1=,,\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options[1]);
        const test::CliRun run = runCli(with({"measure", cliFixture("lowpass.cir")}, c.options));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliValues, OptionsWithoutANameAndValueOrOutOfPlaceGiveTheUsage) {
    // Malformed options print the same text as --help, on standard error.
    const std::string usage = runCli({"--help"}).out;
    const std::vector<std::vector<std::string>> cases{
        {"measure", "--set"},           {"measure", "--set", "R1"},       {"measure", "--set", "=1k"},
        {"measure", "--set", "R1="},    {"netlist", "--step", "R1=1,2"},  {"measure", "--step", "R1"},
        {"measure", "--step", "R1=1", "--step", "C1=1"},
    };
    // Each case is a copy, so inserting the path leaves `cases` unchanged; arguments[2] is then
    // the first option after the path.
    for (std::vector<std::string> arguments : cases) {
        arguments.insert(arguments.begin() + 1, cliFixture("lowpass.cir"));
        const test::CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 2) << arguments[2];
        EXPECT_EQ(run.err, usage) << arguments[2];
    }
}

}  // namespace
}  // namespace tirenka
