// The batch tool's quantity options and the delay command, on the RC low-pass of the
// fixtures (V1 at node 1, R1 1 kOhm to node 2, C1 100 nF to ground): the ratio
// V(2)/V(1) = 1 / (1 + j omega RC), the impedance at node 2 R / (1 + j omega RC), and
// the group delay RC / (1 + (omega RC)^2).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "core/text_to_real.h"
#include "files/file_bytes.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::cliFixture;
using test::runCli;

constexpr double R = 1000, RC = 1e-4;

std::complex<double> onePole(double hertz) { return 1.0 / std::complex<double>(1, 2 * M_PI * hertz * RC); }

// Real and imaginary parts of a results line: its fourth and fifth columns.
std::complex<double> valueOf(const std::string& line) {
    return {textToReal(line.substr(60, 17)).value, textToReal(line.substr(80, 17)).value};
}

struct QuantityCase {
    std::vector<std::string> options;
    std::complex<double> (*expected)(double hertz);
};

TEST(CliQuantity, SolveGivesTheChosenQuantityInSixColumns) {
    const QuantityCase cases[] = {
        {{}, [](double f) { return onePole(f); }},  // V1 is 1 V: the voltage is the gain
        {{"--ref", "1"}, [](double f) { return onePole(f); }},
        {{"--node", "1", "--ref", "2"}, [](double f) { return 1.0 / onePole(f); }},
        {{"--impedance"}, [](double f) { return R * onePole(f); }},
        {{"--impedance", "--node", "1"}, [](double) { return std::complex<double>(0, 0); }},
    };
    for (const QuantityCase& c : cases) {
        for (double f : {10.0, 1591.5, 1e5}) {
            std::vector<std::string> arguments{"solve", cliFixture("lowpass.cir"), std::to_string(f)};
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            const test::CliRun run = runCli(arguments);
            ASSERT_EQ(run.status, 0) << run.err;
            ASSERT_EQ(run.out.size(), 119u);  // six columns and CR LF
            const std::complex<double> expected = c.expected(f);
            EXPECT_LE(std::abs(valueOf(run.out) - expected), 1e-9 * std::max(1.0, std::abs(expected)))
                << arguments[3] << " " << f;
        }
    }
}

TEST(CliQuantity, DelayIsTheGroupDelayInSeconds) {
    for (double f : {0.0, 10.0, 1591.5, 1e5}) {
        for (const char* ref : {"", "1"}) {
            std::vector<std::string> arguments{"delay", cliFixture("lowpass.cir"), std::to_string(f)};
            if (*ref) arguments.insert(arguments.end(), {"--ref", ref});
            const test::CliRun run = runCli(arguments);
            ASSERT_EQ(run.status, 0) << run.err;
            ASSERT_EQ(run.out.size(), 18u);  // the 17-character form and a line end
            const double omegaRc = 2 * M_PI * f * RC;
            EXPECT_NEAR(textToReal(run.out.substr(0, 17)).value, RC / (1 + omegaRc * omegaRc), 1e-14) << f;
        }
    }
    // The source's own node has no delay.
    EXPECT_EQ(runCli({"delay", cliFixture("lowpass.cir"), "1000", "--node", "1"}).out, " 0.0000000000E+00\n");
}

TEST(CliQuantity, MeasureNamesTheQuantity) {
    struct Case {
        std::vector<std::string> options;
        const char* name;
    };
    for (const Case& c : {Case{{}, "voltage"}, Case{{"--ref", "1"}, "ratio"}, Case{{"--impedance"}, "impedance"}}) {
        std::vector<std::string> arguments{"measure", cliFixture("lowpass.cir"), "--json"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const test::CliRun run = runCli(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(std::string("\"quantity\": \"") + c.name + "\""), std::string::npos) << run.out;
    }
    // The impedance of R || C peaks at R at the lowest frequency, in ohms; a ratio has no unit
    // but volts per volt.
    const test::CliRun z = runCli({"measure", cliFixture("lowpass.cir"), "--impedance"});
    EXPECT_NE(z.out.find("Module (ohm)     :  9.99"), std::string::npos) << z.out;
    const test::CliRun ratio = runCli({"measure", cliFixture("lowpass.cir"), "--ref", "1"});
    EXPECT_NE(ratio.out.find("Module (V/V)     : "), std::string::npos) << ratio.out;
}

TEST(CliQuantity, TheOptionsOverrideTheFilesChoice) {
    const std::string path = test::outputPath("cli/lowpass_z.cir");
    test::writeBytes(path, test::fileBytes(cliFixture("lowpass.cir")) + "!IMPEDANCE\r\n!PHASE=DELAY\r\n");
    const std::string fromFile = runCli({"solve", path, "1000"}).out;
    EXPECT_EQ(fromFile, runCli({"solve", cliFixture("lowpass.cir"), "1000", "--impedance"}).out);
    EXPECT_EQ(runCli({"solve", path, "1000", "--ref", "1"}).out,
              runCli({"solve", cliFixture("lowpass.cir"), "1000"}).out);
    // The file's group delay adds its column to the table (in the file's Portuguese),
    // not to the one line of solve.
    const std::string table = runCli({"results", path}).out;
    EXPECT_NE(table.find("Decibel             Atraso (s)"), std::string::npos);
    EXPECT_EQ(fromFile.size(), 119u);
}

// The phase column of a results table, line by line.
std::vector<double> phasesOf(const std::string& table) {
    std::vector<double> phases;
    for (std::size_t at = 0, end; (end = table.find("\r\n", at)) != std::string::npos; at = end + 2) {
        const std::string line = table.substr(at, end - at);
        if (line.size() >= 117 && line[2] == '.') phases.push_back(textToReal(line.substr(20, 17)).value);
    }
    return phases;
}

// With the continuous phase chosen the table gives it as the phase graph shows it: from
// its value in (-180, 180] at F1, followed without jumps of 360, through -450 degrees
// of the fifth-order Butterworth ladder.
TEST(CliQuantity, ResultsGiveTheContinuousPhaseWhenItIsChosen) {
    std::string circuit = test::fileBytes(std::string(TIRENKA_FIXTURES_DIR) + "/../../examples/BUTTERW5.CIR");
    const std::string coarseStep = "!STEP  1.0000000000E+04";
    ASSERT_NE(circuit.find(coarseStep), std::string::npos);
    circuit.replace(circuit.find(coarseStep), coarseStep.size(), "!STEP  1.0000000000E+03");
    const std::string wrappedPath = test::outputPath("cli/butterworth_wrapped.cir");
    const std::string continuousPath = test::outputPath("cli/butterworth_continuous.cir");
    test::writeBytes(wrappedPath, circuit);
    test::writeBytes(continuousPath, circuit + "!PHASE=CONT\r\n");
    const std::vector<double> wrapped = phasesOf(runCli({"results", wrappedPath}).out);
    const std::vector<double> continuous = phasesOf(runCli({"results", continuousPath}).out);
    ASSERT_EQ(continuous.size(), 1000u);
    ASSERT_EQ(wrapped.size(), continuous.size());
    EXPECT_EQ(continuous.front(), wrapped.front());
    for (std::size_t i = 1; i < continuous.size(); ++i) {
        EXPECT_LT(std::abs(continuous[i] - continuous[i - 1]), 180) << i;
        const double turns = (continuous[i] - wrapped[i]) / 360;
        EXPECT_NEAR(turns, std::round(turns), 1e-9) << i;
    }
    EXPECT_LT(continuous.back(), -400);
}

// The deck of the impedance drives node 2 with 1 A and silences V1; that of the ratio
// saves the two voltages it divides.
TEST(CliQuantity, SpiceWritesWhatTheQuantityNeeds) {
    const std::string path = test::outputPath("cli/lowpass_log.cir");
    test::writeBytes(path, test::fileBytes(cliFixture("lowpass.cir")) + "!LG\r\n");
    const std::string z = runCli({"spice", path, "--impedance"}).out;
    EXPECT_NE(z.find(" 1 0 DC 0 AC 0\n"), std::string::npos) << z;
    EXPECT_NE(z.find(" 0 2 DC 0 AC 1\n"), std::string::npos) << z;
    const std::string ratio = runCli({"spice", path, "--ref", "1"}).out;
    EXPECT_NE(ratio.find(".save v(2) v(1)\n"), std::string::npos) << ratio;
}

}  // namespace
}  // namespace tirenka
