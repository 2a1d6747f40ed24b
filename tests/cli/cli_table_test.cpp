// "table": the CSV read back by Python's csv module, against the solves of the same
// frequencies that `solve` and `delay` make.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/point_analysis.h"
#include "analysis/decibels.h"
#include "cli/cli_runner.h"
#include "files/circuit_read_host.h"
#include "files/circuit_reader.h"
#include "files/results_lines.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::runCli;

const char* const Examples[] = {"LOWPASRC", "BANDPRLC", "TANKLCRP", "SALLENKY", "TWINTNOT",
                                "COMEMITR", "COMSOURC", "GYRATORL", "INTEGRAT", "BUTTERW5"};

std::string examplePath(const std::string& name) {
    return std::string(TIRENKA_FIXTURES_DIR) + "/../../examples/" + name + ".CIR";
}

struct Csv {
    std::vector<std::string> header;
    std::vector<std::vector<std::optional<double>>> rows;  // nothing for an empty field
};

// Python's csv module reads the file (it must hold one header row and rows of as many
// fields); each field comes back as float.hex, so no digit is lost on the way.
Csv readWithPython(const std::string& path) {
    const std::string script =
        "import csv, sys\n"
        "rows = list(csv.reader(open(sys.argv[1], newline=''), strict=True))\n"
        "assert all(len(r) == len(rows[0]) for r in rows)\n"
        "print(' '.join(rows[0]))\n"
        "for r in rows[1:]: print(' '.join(float(x).hex() if x else '-' for x in r))\n";
    const std::string command = "python3 -c \"$TIRENKA_CSV_SCRIPT\" '" + path + "'";
    setenv("TIRENKA_CSV_SCRIPT", script.c_str(), 1);
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pipe ? pclose(pipe) : -1;
    EXPECT_EQ(status, 0) << "python3 could not read " << path;
    Csv csv;
    std::istringstream lines(out);
    std::string line;
    for (bool first = true; std::getline(lines, line); first = false) {
        std::istringstream fields(line);
        std::vector<std::optional<double>> row;
        for (std::string field; fields >> field;) {
            if (first) csv.header.push_back(field);
            else row.push_back(field == "-" ? std::nullopt : std::optional(std::strtod(field.c_str(), nullptr)));
        }
        if (!first) csv.rows.push_back(row);
    }
    return csv;
}

Csv tableOf(const std::vector<std::string>& arguments, int expectedStatus = 0) {
    // A file of each test's own, since the tests run side by side.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string out = test::outputPath("cli/table_" + name + ".csv");
    const test::CliRun run = runCli(arguments, out);
    EXPECT_EQ(run.status, expectedStatus) << run.err;
    return readWithPython(out);
}

class AcceptingHost : public SettingsReadHost {
public:
    using SettingsReadHost::SettingsReadHost;
    InvalidDataChoice onInvalidData(const InvalidDataReport&) override { return InvalidDataChoice::continueReading; }
};

struct Analysed {
    Circuit circuit;
    Settings settings;
    ProgramState state;
    Netlist netlist;
};

void analyse(const std::string& path, Analysed& a) {
    AcceptingHost host(a.settings, a.state);
    ASSERT_EQ(loadCircuitFile(path, a.circuit, a.settings, a.state, host).outcome, LoadOutcome::Loaded);
    a.netlist = *numberedNetlist(a.circuit, a.state);
}

// Every row equals what a solve of its own (as `solve` and `delay` make it) gives at the
// frequency read back, to the last bit; a few rows also against the commands themselves.
TEST(CliTable, EveryExampleMatchesTheSolvesOfItsFrequencies) {
    for (const char* name : Examples) {
        const std::string path = examplePath(name);
        const Csv csv = tableOf({"table", path});
        Analysed a;
        analyse(path, a);
        ASSERT_EQ(csv.header.size(), 8u) << name;
        EXPECT_EQ(csv.header[0], a.settings.frequencyUnit == FrequencyUnit::hertz ? "frequency_hz" : "frequency_rad_s");
        EXPECT_GT(csv.rows.size(), 50u) << name;
        for (size_t i = 0; i < csv.rows.size(); ++i) {
            const std::vector<std::optional<double>>& row = csv.rows[i];
            ASSERT_EQ(row.size(), 8u);
            const double f = *row[0];
            SweepSolver solver;
            NodeResponse r;
            ASSERT_TRUE(solveChosen(solver, a.netlist, a.settings, f, r).solved()) << name << " " << f;
            const double expected[] = {r.module, moduleDecibels(r.module), r.phase, r.re, r.im};
            const size_t columns[] = {1, 2, 3, 5, 6};
            for (size_t c = 0; c < 5; ++c) EXPECT_EQ(row[columns[c]], expected[c]) << name << " row " << i << " field " << columns[c];
            double delay = 0;
            SweepSolver delaySolver;
            NodeResponse unused;
            if (solveChosen(delaySolver, a.netlist, a.settings, f, unused, &delay).solved()) EXPECT_EQ(row[7], delay);
            else EXPECT_FALSE(row[7]);
            if (i % 200 != 7) continue;
            std::ostringstream text;
            text.precision(17);
            text << f;
            EXPECT_EQ(runCli({"solve", path, text.str()}).out, resultsDataLine(f, r) + "\r\n") << name;
        }
    }
}

// The phase followed from F1 differs from the raw phase by whole turns only, and moves
// less than half a turn from row to row.
TEST(CliTable, TheContinuousPhaseFollowsTheRawOne) {
    const Csv csv = tableOf({"table", examplePath("BUTTERW5"), "--points", "300"});
    ASSERT_EQ(csv.rows.size(), 300u);
    bool turned = false;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const double turns = (*csv.rows[i][4] - *csv.rows[i][3]) / 360;
        EXPECT_EQ(turns, std::round(turns));
        turned = turned || turns != 0;
        if (i > 0) EXPECT_LT(std::abs(*csv.rows[i][4] - *csv.rows[i - 1][4]), 180);
    }
    EXPECT_TRUE(turned) << "a 5th-order ladder turns more than half a turn";
}

struct GridCase {
    std::vector<std::string> options;
    double second;  // the second row's frequency, from F1 = 10 to F2 = 1e6 (LOWPASRC)
    size_t rows;
};

class CliTableGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(CliTableGrid, SpacesItsPointsAsAsked) {
    std::vector<std::string> arguments{"table", examplePath("LOWPASRC")};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    const Csv csv = tableOf(arguments);
    ASSERT_EQ(csv.rows.size(), GetParam().rows);
    EXPECT_DOUBLE_EQ(*csv.rows[1][0], GetParam().second);
    EXPECT_EQ(*csv.rows.back()[0], 1e6);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliTableGrid,
                         ::testing::Values(GridCase{{"--points", "6"}, 100, 6},
                                           GridCase{{"--points", "5", "--lin"}, 250007.5, 5}),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                             return info.param.options.size() == 2 ? std::string("Logarithmic") : std::string("Linear");
                         });

TEST(CliTable, ASingularPointIsARowWithItsFrequencyAlone) {
    const Csv csv = tableOf({"table", test::cliFixture("resonance.cir"), "--points", "3", "--lin"}, 3);
    ASSERT_EQ(csv.rows.size(), 3u);
    EXPECT_EQ(csv.rows[0][0], 0.0);
    for (size_t c = 1; c < 8; ++c) EXPECT_FALSE(csv.rows[0][c]) << c;
    EXPECT_TRUE(csv.rows[1][1]);
}

TEST(CliTable, ARangeWithoutPointsIsInvalidData) {
    // A logarithmic spacing from F1 = 0 has no second point.
    const test::CliRun run = runCli({"table", test::cliFixture("resonance.cir"), "--points", "3"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "Invalid data\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace tirenka
