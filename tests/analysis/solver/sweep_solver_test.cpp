// A planned sweep gives what solving each point on its own gives, to the last digit:
// outcome, module, phase, parts and group delay, for every quantity, through singular
// points, omega = 0 and changes of pivot order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/solver/quantity_solve.h"
#include "analysis/solver/sweep_solver.h"
#include "analysis/test_circuits.h"

namespace tirenka {
namespace {

using test::NetlistBuilder;

// 0, then 1e-2 .. 1e8 rad/s at 20 points a decade, and exactly 1.
std::vector<double> sweepOmegas() {
    std::vector<double> omegas{0, 1};
    for (int i = 0; i <= 200; ++i) omegas.push_back(1e-2 * std::pow(10.0, i / 20.0));
    return omegas;
}

// Every point through one solver against a fresh search; returns the solver's counts.
SweepSolver::Counts expectSameAsSearch(const Netlist& netlist, const QuantityChoice& choice, bool delay,
                                       const std::string& what) {
    SweepSolver solver;
    for (double omega : sweepOmegas()) {
        NodeResponse planned, searched;
        double plannedDelay = 0, searchedDelay = 0;
        ComplexMatrix matrix;
        const AnalysisOutcome p = solver.solve(netlist, choice, omega, planned, delay ? &plannedDelay : nullptr);
        const AnalysisOutcome s = solveQuantity(matrix, netlist, choice, omega, searched, delay ? &searchedDelay : nullptr);
        const std::string where = what + " at " + std::to_string(omega) + " rad/s";
        EXPECT_EQ(p.status, s.status) << where;
        EXPECT_EQ(p.elementName, s.elementName) << where;
        if (!s.solved() || !p.solved()) continue;
        EXPECT_EQ(planned.module, searched.module) << where;
        EXPECT_EQ(planned.phase, searched.phase) << where;
        EXPECT_EQ(planned.re, searched.re) << where;
        EXPECT_EQ(planned.im, searched.im) << where;
        EXPECT_EQ(plannedDelay, searchedDelay) << where;
    }
    return solver.counts();
}

class PlannedSweep : public testing::TestWithParam<test::ReferenceCircuit> {};

TEST_P(PlannedSweep, GivesTheSearchsDigitsForEveryQuantity) {
    const Netlist netlist = GetParam().netlist();
    const std::string title = GetParam().title;
    long planned = 0;
    for (bool delay : {false, true}) {
        for (int node = 1; node <= netlist.nodeCount; ++node) {
            for (const QuantityChoice& choice : {QuantityChoice{PlotQuantity::voltage, node, 1},
                                                 QuantityChoice{PlotQuantity::impedance, node, 1},
                                                 QuantityChoice{PlotQuantity::ratio, node, node == 1 ? 2 : 1}}) {
                planned += expectSameAsSearch(netlist, choice, delay, title + " " + quantityLabel(choice) +
                                                                          (delay ? " with delay" : "")).planned;
            }
        }
    }
    EXPECT_GT(planned, 0) << "the plan served no point";
}

INSTANTIATE_TEST_SUITE_P(Circuits, PlannedSweep, testing::ValuesIn(test::referenceCircuits()),
                         [](const auto& info) { return info.param.title; });

// A ladder of RC sections and a transistor stage whose pivots change order as the
// capacitors take over: the sweep leaves its plan there and plans again, and still gives
// the search's digits.
TEST(PlannedSweep, FollowsAChangeOfPivotOrder) {
    NetlistBuilder b;
    b.add("V1", {1, 0}, {1});
    for (int k = 1; k < 8; ++k) {
        if (k == 6)
            b.add("Q", {k + 1, k, 0}, {100, 1e3, 1e-4, 1e-5}).add("R", {k + 1, 0}, {4.7e3});
        else
            b.add("R", {k, k + 1}, {1e3}).add("C", {k + 1, 0}, {1e-8});
    }
    const SweepSolver::Counts counts =
        expectSameAsSearch(b.netlist(), {PlotQuantity::voltage, 8, 1}, false, "ladder");
    EXPECT_GT(counts.plans, 1);
    EXPECT_GT(counts.planned, 150);
}

// A tank of L = 1 H and C = 1 F, node 2's only connection, leaves it floating at
// exactly 1 rad/s: singular there only, at the same point as the search finds.
TEST(PlannedSweep, ReportsASingularPointWhereTheSearchDoes) {
    const Netlist tank = NetlistBuilder()
                             .add("V1", {1, 0}, {1})
                             .add("L1", {1, 2}, {1})
                             .add("C1", {1, 2}, {1})
                             .netlist();
    SweepSolver solver;
    NodeResponse r;
    EXPECT_TRUE(solver.solve(tank, {PlotQuantity::voltage, 2, 1}, 0.5, r).solved());
    EXPECT_TRUE(solver.solve(tank, {PlotQuantity::voltage, 2, 1}, 0.7, r).solved());
    EXPECT_TRUE(solver.solve(tank, {PlotQuantity::voltage, 2, 1}, 1, r).singularSystem());
    EXPECT_TRUE(solver.solve(tank, {PlotQuantity::voltage, 2, 1}, 2, r).solved());
    EXPECT_GE(solver.counts().planned, 1);
    expectSameAsSearch(tank, {PlotQuantity::voltage, 2, 1}, true, "tank");
}

// The plan belongs to a netlist: another one, or the same one changed and forgotten,
// is solved as itself.
TEST(PlannedSweep, TakesEachNetlistAsItIs) {
    const Netlist first = NetlistBuilder().add("V1", {1, 0}, {1}).add("R1", {1, 2}, {1e3}).add("C1", {2, 0}, {1e-6}).netlist();
    Netlist second = first;
    second.entries[2].value[0] = 1e-9;
    SweepSolver solver;
    NodeResponse a, b;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(solver.solve(first, {PlotQuantity::voltage, 2, 1}, 1e3, a).solved());
    ASSERT_TRUE(solver.solve(second, {PlotQuantity::voltage, 2, 1}, 1e3, b).solved());
    EXPECT_NE(a.module, b.module);
    Netlist changed = first;
    ASSERT_TRUE(solver.solve(changed, {PlotQuantity::voltage, 2, 1}, 1e3, a).solved());
    changed.entries[2].value[0] = 1e-9;
    solver.forget();
    ASSERT_TRUE(solver.solve(changed, {PlotQuantity::voltage, 2, 1}, 1e3, a).solved());
    EXPECT_EQ(a.module, b.module);
}

}  // namespace
}  // namespace tirenka
