// The spice command's netlist, run by ngspice, against the solve command at the same
// frequencies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/ngspice_runner.h"
#include "core/text_to_real.h"
#include "cli/cli_runner.h"

namespace tirenka {
namespace {

using test::cliFixture;
using test::runCli;

// The tolerance is scaled by the point's magnitude, so values deep in the stopband are held to the
// same relative precision as those in the passband.
constexpr double Tolerance = 1e-8;  // the results line keeps 11 digits

struct SpiceCase {
    const char* fixture;
    const char* acLine;  // F1..F2 in Hz
    const char* node;    // the file's analysis node
    // Multiplies ngspice's frequency in Hz to give the number passed to solve; for coupled.cir it
    // is 2π, so its sweep of 1000/2π to 1e6/2π Hz is passed to solve as 1000 to 1e6.
    double unitsPerHertz;
};

// Makes gtest name each case by its fixture instead of printing the struct's bytes.
void PrintTo(const SpiceCase& c, std::ostream* os) { *os << c.fixture; }

// Seventeen significant digits are enough for the text to read back as the same double, so solve
// runs at ngspice's exact frequency.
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
    EXPECT_NE(spice.out.find(std::string("\n") + c.acLine + "\n.control\n"), std::string::npos) << spice.out;

    const test::SpiceRun run = test::runNgspice(spice.out, std::string("cli-") + c.fixture);
    ASSERT_TRUE(run.ok) << run.log << "\n" << spice.out;
    ASSERT_GT(run.points.size(), 100u);
    // Three points are checked: the first, the one about a third of the way through, and the last.
    for (size_t i : {size_t{0}, run.points.size() / 3, run.points.size() - 1}) {
        const test::SpicePoint& point = run.points[i];
        const std::string frequency = exactText(point.frequency * c.unitsPerHertz);
        const test::CliRun solve = runCli({"solve", cliFixture(c.fixture), frequency});
        ASSERT_EQ(solve.status, 0) << solve.err;
        const Complex engine = lineValue(solve.out);
        const Complex ngspice = point.values.at(std::string("v(") + c.node + ")");
        // The scale is the modulus of ngspice's value, so both parts are compared against a
        // tolerance relative to it.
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

// A row of the table ngspice prints: index, frequency, decibels, module, phase (degrees).
struct PrintedRow {
    double frequency = 0, db = 0, module = 0, phase = 0;
};

std::vector<PrintedRow> printedRows(const std::string& out) {
    std::vector<PrintedRow> rows;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int index = 0;
        PrintedRow row;
        // Only lines that read as an integer followed by four numbers become rows; the header and
        // ngspice's other messages fail the extraction and are skipped.
        if (fields >> index >> row.frequency >> row.db >> row.module >> row.phase) rows.push_back(row);
    }
    return rows;
}

// Frequency, phase, module and decibels of a results line.
PrintedRow solvedRow(const std::string& line) {
    const auto at = [&](size_t column) { return textToReal(line.substr(column, 17)).value; };
    // A results line holds frequency, phase, module, real, imaginary and decibel at offsets 0, 20,
    // 40, 60, 80 and 100, so these columns fill frequency, db, module and phase in PrintedRow's
    // order.
    return {at(0), at(100), at(40), at(20)};
}

struct PrintCase {
    std::vector<std::string> options;
    const char* header;
};

// The export as it is: ngspice runs it, prints the plotted quantity at every point of
// the sweep and ends with status 0; the values are those solve gives, to the printed
// digits.
TEST(CliSpice, NgspicePrintsTheChosenQuantity) {
    // The impedance deck prints v(2) under the voltage's header, because node 2 is driven by the 1
    // A source; its values are still compared against solve with --impedance.
    const PrintCase cases[] = {{{}, "vdb(2)          vm(2)           vp(2)"},
                               {{"--ref", "1"}, "db(ratio)       mag(ratio)      ph(ratio)"},
                               {{"--impedance"}, "vdb(2)          vm(2)           vp(2)"}};
    for (const PrintCase& c : cases) {
        std::vector<std::string> arguments{"spice", cliFixture("lowpass.cir")};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(c.header);
        const test::CliRun spice = runCli(arguments);
        ASSERT_EQ(spice.status, 0) << spice.err;
        const test::BatchRun run = test::runNgspiceBatch(spice.out, "print");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("no simulations run"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find(c.header), std::string::npos) << run.out;
        const std::vector<PrintedRow> rows = printedRows(run.out);
        // A sweep from 10 Hz to 100 kHz at 138 points per decade has 4 × 138 + 1 = 553 points.
        ASSERT_EQ(rows.size(), 553u) << run.out;  // .ac dec 138 over four decades
        for (const PrintedRow& printed : {rows[0], rows[300], rows.back()}) {
            arguments[0] = "solve";
            // The frequency goes in after the file and before the options. It is erased again so
            // the next row reuses the same list, and arguments[0] stays "solve" from the first
            // pass on.
            arguments.insert(arguments.begin() + 2, exactText(printed.frequency));
            const test::CliRun solve = runCli(arguments);
            arguments.erase(arguments.begin() + 2);
            ASSERT_EQ(solve.status, 0) << solve.err;
            const PrintedRow engine = solvedRow(solve.out);
            EXPECT_NEAR(printed.module, engine.module, 1e-5 * engine.module) << printed.frequency;
            EXPECT_NEAR(printed.db, engine.db, 1e-4) << printed.frequency;
            // The phase tolerance is relative once the phase exceeds one degree and absolute below
            // it, so phases near zero are not held to an impossible bound.
            EXPECT_NEAR(printed.phase, engine.phase, 1e-4 * std::max(1.0, std::abs(engine.phase))) << printed.frequency;
        }
    }
}

}  // namespace
}  // namespace tirenka
