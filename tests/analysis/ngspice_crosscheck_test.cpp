// The engine against ngspice's AC analysis of the exported netlist: every node of
// every circuit, at frequencies over many decades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/ngspice_runner.h"
#include "analysis/node_numbering.h"
#include "analysis/point_analysis.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis/spice_export.h"
#include "analysis/test_circuits.h"

namespace tirenka {
namespace {

using namespace tirenka::test;

constexpr double Tolerance = 1e-6;

double spicePhase(Complex v) { return std::atan2(v.im, v.re) * 180 / M_PI; }

// Phases compare on the circle, so that +180 and -180 agree.
double phaseDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

void expectAgreement(const NodeResponse& engine, Complex spice, const std::string& where) {
    const double module = std::hypot(spice.re, spice.im);
    const double scale = std::max(engine.module, module);
    EXPECT_LE(std::abs(engine.module - module), Tolerance * scale)
        << where << ": module " << engine.module << " vs " << module;
    EXPECT_LE(std::abs(phaseDifference(engine.phase, spicePhase(spice))), Tolerance * std::max(1.0, std::abs(engine.phase)))
        << where << ": phase " << engine.phase << " vs " << spicePhase(spice);
}

void crossCheck(const Netlist& netlist, const SpiceSweep& sweep, const std::string& name, double minDecades) {
    const std::string deck = exportSpice(netlist, sweep, name);
    const SpiceRun run = runNgspice(deck, name);
    ASSERT_TRUE(run.ok) << run.log << "\n" << deck;
    ASSERT_GE(run.points.size(), 10u);
    EXPECT_GE(std::log10(run.points.back().frequency / run.points.front().frequency), minDecades);
    // A solver per node, so that each follows its node's sweep along one plan.
    std::vector<SweepSolver> solvers(static_cast<size_t>(netlist.nodeCount) + 1);
    for (const SpicePoint& point : run.points) {
        for (int node = 1; node <= netlist.nodeCount; ++node) {
            const std::string vector = "v(" + std::to_string(node) + ")";
            ASSERT_TRUE(point.values.count(vector)) << vector << " missing\n" << deck;
            NodeResponse r;
            const AnalysisOutcome outcome = solvers[static_cast<size_t>(node)].solve(
                netlist, {PlotQuantity::voltage, node, 1}, angularFrequency(point.frequency, FrequencyUnit::hertz), r);
            ASSERT_TRUE(outcome.solved()) << name << " at " << point.frequency << " Hz";
            expectAgreement(r, point.values.at(vector),
                            name + " node " + std::to_string(node) + " at " + std::to_string(point.frequency) + " Hz");
        }
    }
}

class NgspiceCrossCheck : public testing::TestWithParam<test::ReferenceCircuit> {};

TEST_P(NgspiceCrossCheck, EveryNodeAgreesOverTenDecades) {
    crossCheck(GetParam().netlist(), SpiceSweep::decade(1e-2, 1e8, 4), GetParam().title, 10);
}

// The worst relative difference of each quantity over every circuit, for the record.
struct WorstDifference {
    const char* quantity;
    double value = 0;
    std::string where;
    ~WorstDifference() {
        if (!where.empty()) std::printf("%s: worst relative difference %.3g at %s\n", quantity, value, where.c_str());
    }
    void note(double d, const std::string& at) {
        if (d >= value) value = d, where = at;
    }
};

WorstDifference worstRatio{"ratio"}, worstImpedance{"impedance"}, worstDelay{"group delay"};

double relativeDifference(const NodeResponse& engine, Complex spice) {
    const double scale = std::max(engine.module, std::hypot(spice.re, spice.im));
    return scale == 0 ? 0 : std::hypot(engine.re - spice.re, engine.im - spice.im) / scale;
}

// The engine's quantity against the vector(s) of its own SPICE deck at every point.
void crossCheckQuantity(const Netlist& netlist, const QuantityChoice& choice, const std::string& name,
                        WorstDifference& worst) {
    const std::string deck = exportSpice(netlist, SpiceSweep::decade(1e-2, 1e8, 2), name, choice);
    const SpiceRun run = runNgspice(deck, name);
    ASSERT_TRUE(run.ok) << run.log << "\n" << deck;
    const std::string n = "v(" + std::to_string(choice.node) + ")", r = "v(" + std::to_string(choice.reference) + ")";
    SweepSolver solver;
    for (const SpicePoint& point : run.points) {
        ASSERT_TRUE(point.values.count(n)) << n << " missing\n" << deck;
        Complex spice = point.values.at(n);
        if (choice.quantity == PlotQuantity::ratio) spice = complexDivide(spice, point.values.at(r));
        NodeResponse engine;
        ASSERT_TRUE(solver.solve(netlist, choice, point.frequency * 2 * M_PI, engine).solved())
            << name << " at " << point.frequency << " Hz";
        const double d = relativeDifference(engine, spice);
        const std::string where = name + " " + quantityLabel(choice) + " at " + std::to_string(point.frequency) + " Hz";
        // An impedance that is a short reads as 0 here and as rounding noise in ngspice.
        if (std::hypot(spice.re, spice.im) < 1e-9) continue;
        worst.note(d, where);
        EXPECT_LE(d, Tolerance) << where;
    }
}

TEST_P(NgspiceCrossCheck, RatioToTheFirstNodeAndImpedanceAtEveryNodeAgree) {
    const Netlist netlist = GetParam().netlist();
    const std::string title = GetParam().title;
    crossCheckQuantity(netlist, {PlotQuantity::ratio, netlist.nodeCount, 1}, title + "Ratio", worstRatio);
    for (int node = 1; node <= netlist.nodeCount; ++node)
        crossCheckQuantity(netlist, {PlotQuantity::impedance, node, 1}, title + "Z" + std::to_string(node),
                           worstImpedance);
}

// -d(phase)/d(omega) from the second solve against a central difference of the phase
// taken 1e-4 of omega on either side (a smaller step loses the slope to rounding), from
// 10 rad/s up: below it the phase of the stiffest circuits is too flat to difference, for every quantity at every node.
TEST_P(NgspiceCrossCheck, GroupDelayAgreesWithTheSlopeOfThePhase) {
    const Netlist netlist = GetParam().netlist();
    ComplexMatrix m;
    for (int node = 1; node <= netlist.nodeCount; ++node) {
        for (PlotQuantity q : {PlotQuantity::voltage, PlotQuantity::ratio, PlotQuantity::impedance}) {
            const QuantityChoice choice{q, node, node == 1 ? netlist.nodeCount : 1};
            for (double omega = 10; omega < 1e9; omega *= 7.3) {
                NodeResponse r, below, above;
                double delay = 0;
                const AnalysisOutcome outcome = solveQuantity(m, netlist, choice, omega, r, &delay);
                if (outcome.singularSystem()) continue;  // a node at 0 V, a short: no phase to follow
                ASSERT_TRUE(outcome.solved());
                const double h = omega * 1e-4;
                ASSERT_TRUE(solveQuantity(m, netlist, choice, omega - h, below).solved());
                ASSERT_TRUE(solveQuantity(m, netlist, choice, omega + h, above).solved());
                const double turn = phaseDifference(above.phase, below.phase);
                const double slope = -(turn * M_PI / 180) / (2 * h);
                const std::string where =
                    GetParam().title + std::string(" ") + quantityLabel(choice) + " at " + std::to_string(omega);
                // Where the phase hardly moves, its rounding (about 1e-5 rad over the step)
                // is all the difference can see.
                const double scale = std::max(std::abs(delay), 1e-2 / omega);
                worstDelay.note(std::abs(delay - slope) / scale, where);
                EXPECT_LE(std::abs(delay - slope), 1e-3 * scale) << where << ": " << delay << " vs " << slope;
            }
        }
    }
}


INSTANTIATE_TEST_SUITE_P(Circuits, NgspiceCrossCheck, testing::ValuesIn(test::referenceCircuits()),
                         [](const auto& info) { return info.param.title; });

// Drawn on the grid, numbered and exported as the batch tool does: the current-
// controlled kinds, jumps, wires and ground included.
TEST(NgspiceCrossCheck, DrawnCircuitWithEveryKindOfConnection) {
    Circuit c;
    place(c, Ground, at(1, 0), at(1, 1));
    place(c, VoltageSource, at(1, 2), at(1, 1), {"1", "AC"});
    place(c, Resistor, at(1, 2), at(2, 2), {"1e3"});
    place(c, Capacitor, at(2, 2), at(2, 1), {"1e-7"});
    place(c, Wire, at(1, 1), at(2, 1));
    placeCell(c, Ccvs, at(4, 2), at(4, 1), at(3, 2), {"3"});  // output 4,2 - 4,1; control 3,2 - 3,1
    place(c, Jump2, at(3, 3), at(3, 2));
    place(c, Jump2, at(2, 3), at(2, 2));
    place(c, Ground, at(3, 0), at(3, 1));
    place(c, Ground, at(4, 0), at(4, 1));
    place(c, Resistor, at(4, 2), at(5, 2), {"470"});
    placeCell(c, Cccs, at(6, 2), at(6, 1), at(5, 2), {"1e-3"});
    place(c, Wire, at(5, 1), at(6, 1));
    place(c, Ground, at(5, 0), at(5, 1));
    place(c, Inductor, at(6, 2), at(7, 2), {"0.1"});
    place(c, Resistor, at(7, 2), at(7, 1), {"0"});
    placeCell(c, Diagonal, at(6, 3), at(7, 3), at(6, 2));  // joins 7,3 with 6,2
    place(c, Capacitor, at(7, 3), at(8, 3), {"1e-6"});
    place(c, Resistor, at(8, 3), at(8, 2), {"220"});
    place(c, Ground, at(8, 1), at(8, 2));
    ASSERT_TRUE(numberNodes(c));
    const Netlist netlist = buildNetlist(c);
    ASSERT_GE(netlist.nodeCount, 4);
    crossCheck(netlist, SpiceSweep::decade(1e-1, 1e7, 5), "Drawn", 8);
}

TEST(NgspiceCrossCheck, ListOfFrequenciesGivesOneAnalysisEach) {
    const Netlist netlist =
        NetlistBuilder().add("V1", {1, 0}, {1}).add("R1", {1, 2}, {1e3}).add("C1", {2, 0}, {1e-6}).netlist();
    const SpiceRun run = runNgspice(exportSpice(netlist, SpiceSweep::list({10, 159.15494309189535, 1e5}), "List"),
                                    "List");
    ASSERT_TRUE(run.ok) << run.log;
    std::vector<double> frequencies;
    for (const SpicePoint& p : run.points) frequencies.push_back(p.frequency);
    std::sort(frequencies.begin(), frequencies.end());
    ASSERT_EQ(frequencies.size(), 3u);
    EXPECT_DOUBLE_EQ(frequencies[1], 159.15494309189535);
    for (const SpicePoint& p : run.points) {
        SweepSolver solver;
        NodeResponse r;
        ASSERT_TRUE(
            solver.solve(netlist, {PlotQuantity::voltage, 2, 1}, angularFrequency(p.frequency, FrequencyUnit::hertz), r)
                .solved());
        expectAgreement(r, p.values.at("v(2)"), "list point");
    }
}

}  // namespace
}  // namespace tirenka
