// The spice command's netlist, run by ngspice, against the solve command at the same
// frequencies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/ngspice_runner.h"
#include "core/text_to_real.h"
#include "cli/cli_runner.h"

namespace tirenka {
namespace {

using test::cliFixture;
using test::runCli;

constexpr double Tolerance = 1e-8;  // the results line keeps 11 digits

struct SpiceCase {
    const char* fixture;
    const char* acLine;  // F1..F2 in Hz
    const char* node;    // the file's analysis node
    double unitsPerHertz;
};

void PrintTo(const SpiceCase& c, std::ostream* os) { *os << c.fixture; }

std::string exactText(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// Real and imaginary parts of a results line.
Complex lineValue(const std::string& line) {
    return {textToReal(line.substr(60, 17)).value, textToReal(line.substr(80, 17)).value};
}

class CliSpice : public ::testing::TestWithParam<SpiceCase> {};

TEST_P(CliSpice, NgspiceGivesTheVoltageThatSolveGives) {
    const SpiceCase& c = GetParam();
    const test::CliRun spice = runCli({"spice", cliFixture(c.fixture)});
    ASSERT_EQ(spice.status, 0) << spice.err;
    EXPECT_NE(spice.out.find(std::string("\n") + c.acLine + "\n.end\n"), std::string::npos) << spice.out;

    const test::SpiceRun run = test::runNgspice(spice.out, std::string("cli-") + c.fixture);
    ASSERT_TRUE(run.ok) << run.log << "\n" << spice.out;
    ASSERT_GT(run.points.size(), 100u);
    for (size_t i : {size_t{0}, run.points.size() / 3, run.points.size() - 1}) {
        const test::SpicePoint& point = run.points[i];
        const std::string frequency = exactText(point.frequency * c.unitsPerHertz);
        const test::CliRun solve = runCli({"solve", cliFixture(c.fixture), frequency});
        ASSERT_EQ(solve.status, 0) << solve.err;
        const Complex engine = lineValue(solve.out);
        const Complex ngspice = point.values.at(std::string("v(") + c.node + ")");
        const double scale = std::hypot(ngspice.re, ngspice.im);
        EXPECT_NEAR(engine.re, ngspice.re, Tolerance * scale) << c.fixture << " at " << point.frequency << " Hz";
        EXPECT_NEAR(engine.im, ngspice.im, Tolerance * scale) << c.fixture << " at " << point.frequency << " Hz";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliSpice,
    ::testing::Values(SpiceCase{"lowpass.cir", ".ac dec 138 10 100000", "2", 1},
                      SpiceCase{"coupled.cir", ".ac lin 551 159.15494309189535 159154.94309189534", "3",
                                2 * M_PI}));

}  // namespace
}  // namespace tirenka
