/*
 * Tests of the frequency-domain solver at two levels. solveAtFrequency is checked on small
 * divider, RC and op-amp circuits against hand values, and on singular and sourceless circuits for
 * the status and element name it reports and for leaving the response as it was. Below that,
 * ComplexMatrix is filled by hand: reset(n) sizes it, column 0 holds the right-hand side and
 * columns 1..n the coefficients. eliminate(m, k) brings unknown k into column one, and
 * readAnalysisNode reads it from row 1. A last test runs through solveChosen and Settings to check
 * the frequency unit and a fractional node choice.
 */
#include "analysis/solver/solver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/node_numbering.h"
#include "analysis/point_analysis.h"
#include "analysis/test_circuits.h"

namespace tirenka {
namespace {

using namespace tirenka::test;

// A fresh matrix per call; a wrong status is an EXPECT, not an ASSERT, so r is returned in
// whatever state solveAtFrequency left it.
NodeResponse solve(const Netlist& n, int node, double omega, AnalysisStatus expected = AnalysisStatus::solved) {
    ComplexMatrix m;
    NodeResponse r;
    EXPECT_EQ(solveAtFrequency(m, n, node, omega, r).status, expected);
    return r;
}

TEST(Solver, DividerOfTwoEqualResistorsGivesOneHalf) {
    NetlistBuilder b;
    b.add("R", {1, 2}, {1000}).add("R", {2, 0}, {1000}).add("V", {1, 0}, {1});
    const NodeResponse r = solve(b.netlist(), 2, 1);
    // 1000 / (1000 + 1000) is exactly 0.5 in double, so exact equality holds; with no reactive
    // element the omega of 1 plays no part.
    EXPECT_EQ(r.module, 0.5);
    EXPECT_EQ(r.phase, 0);
    EXPECT_EQ(r.re, 0.5);
    EXPECT_EQ(r.im, 0);
}

TEST(Solver, RcLowPassAtItsCornerIsMinus3DbAndMinus45Degrees) {
    NetlistBuilder b;
    b.add("R", {1, 2}, {1000}).add("C", {2, 0}, {1e-6}).add("V", {1, 0}, {1});
    // omega = 1/RC = 1000 rad/s gives H = 1 / (1 + j): module 1/sqrt(2), phase -45, with phase in
    // degrees.
    const NodeResponse r = solve(b.netlist(), 2, 1 / (1000 * 1e-6));
    EXPECT_NEAR(r.module, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(r.phase, -45, 1e-12);
}

TEST(Solver, InvertingAmplifierOutputIsAtPlus180) {
    NetlistBuilder b;
    b.add("R", {1, 2}, {1000}).add("R", {2, 3}, {10000}).add("A", {2, 0, 3}, {1e6, 0}).add("V", {1, 0}, {1});
    // With a gain of 1e6 the output lands within 1e-13 of -10000/1000 = -10.
    const NodeResponse r = solve(b.netlist(), 3, 1000);
    // The imaginary part must be exactly zero; a negative real with a zero imaginary part must
    // then read as +180, never -180.
    EXPECT_EQ(r.im, 0);
    EXPECT_NEAR(r.re, -10, 1e-13);
    EXPECT_EQ(r.phase, 180);
}

TEST(Solver, NodeWithoutVoltageHasModuleAndPhaseZero) {
    NetlistBuilder b;
    b.add("R", {1, 0}, {1}).add("R", {2, 0}, {1}).add("V", {1, 0}, {1});
    // Node 2 reaches only ground through its resistor, so it sits at 0 V; the phase of that zero
    // is reported as 0, not left undefined.
    const NodeResponse r = solve(b.netlist(), 2, 1);
    EXPECT_EQ(r.module, 0);
    EXPECT_EQ(r.phase, 0);
}

// A chain V - R - R - R - ground: nodes 1, 2, 3 at 1, 2/3, 1/3.
class SolverNodeChoice : public testing::TestWithParam<int> {};

TEST_P(SolverNodeChoice, EveryNodeReadsItsOwnVoltage) {
    NetlistBuilder b;
    b.add("R", {1, 2}, {1}).add("R", {2, 3}, {1}).add("R", {3, 0}, {1}).add("V", {1, 0}, {1});
    const int node = GetParam();
    // Expected (4 - node) / 3: node 1 gives 1, node 2 gives 2/3, node 3 gives 1/3.
    EXPECT_NEAR(solve(b.netlist(), node, 1).module, (4.0 - node) / 3, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Nodes, SolverNodeChoice, testing::Values(1, 2, 3));

struct SingularCase {
    const char* title;
    Netlist (*netlist)();
    int node;
    AnalysisStatus status;  // with the cause the connections show
    // The name the outcome blames, empty when no single element is named.
    const char* element;
};

class SingularSystems : public testing::TestWithParam<SingularCase> {};

TEST_P(SingularSystems, LeaveTheResponseUnchangedAndNameTheirCause) {
    ComplexMatrix m;
    // Preset to values no solve would give, in the order module, phase, re, im, so any write on a
    // failed solve shows.
    NodeResponse r{1, 2, 3, 4};
    const AnalysisOutcome outcome = solveAtFrequency(m, GetParam().netlist(), GetParam().node, 10, r);
    // singularMatrix() is expected true for every status below, noGround, shortedSource and
    // sourceLoop included.
    EXPECT_TRUE(outcome.singularMatrix());
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.elementName, GetParam().element);
    EXPECT_EQ(r.module, 1);
    EXPECT_EQ(r.phase, 2);
    EXPECT_EQ(r.re, 3);
    EXPECT_EQ(r.im, 4);
}

// Each circuit has a source: without one nothing is solved (NoSource below).
const SingularCase singularCases[] = {
    {"NoGround", [] { return NetlistBuilder().add("R", {1, 2}, {1}).add("I", {1, 2}, {1}).netlist(); }, 1,
     AnalysisStatus::noGround, ""},
    {"IdealOpAmpWithBothInputsOnOneNode",
     [] {
         // Both op-amp inputs on node 2: the result is a plain singularSystem with no element
         // named.
         return NetlistBuilder()
             .add("R", {1, 2}, {1})
             .add("R", {2, 0}, {1})
             .add("A", {2, 2, 1}, {1e6, 0})
             .add("I", {0, 2}, {1})
             .netlist();
     },
     1, AnalysisStatus::singularSystem, ""},
    {"ShortedVoltageSource", [] { return NetlistBuilder().add("R", {1, 0}, {1}).add("V1", {1, 1}, {1}).netlist(); },
     1, AnalysisStatus::shortedSource, "V1"},
    {"LoopOfVoltageSources",
     [] { return NetlistBuilder().add("V1", {1, 0}, {1}).add("V2", {1, 0}, {2}).netlist(); }, 1,
     AnalysisStatus::sourceLoop, "V2"},
    {"NoNodes", [] { return NetlistBuilder().add("R", {0, 0}, {1}).add("I", {0, 0}, {1}).netlist(); }, 1,
     AnalysisStatus::singularSystem, ""},
    {"NodeBeyondTheNodes", [] { return NetlistBuilder().add("R", {1, 0}, {1}).add("V", {1, 0}, {1}).netlist(); }, 2,
     AnalysisStatus::singularSystem, ""},
    {"NodeZero", [] { return NetlistBuilder().add("R", {1, 0}, {1}).add("V", {1, 0}, {1}).netlist(); }, 0,
     AnalysisStatus::singularSystem, ""},
    {"ResultBeyondTheRealType",
     [] { return NetlistBuilder().add("R", {1, 0}, {1e-300}).add("I", {0, 1}, {1e-300}).netlist(); }, 1,
     AnalysisStatus::singularSystem, ""},
};

// Titles become test names. The list also shows that node 0, a node past the last one and a result
// outside the range of double all give singularSystem with no element named.
INSTANTIATE_TEST_SUITE_P(Cases, SingularSystems, testing::ValuesIn(singularCases),
                         [](const auto& info) { return info.param.title; });

struct SourceCase {
    const char* title;
    Netlist (*netlist)();
    AnalysisStatus status;
};

class IndependentSources : public testing::TestWithParam<SourceCase> {};

// Without a voltage or current source every node is at 0 V: no answer is given.
TEST_P(IndependentSources, AreNeededForAnAnswer) {
    ComplexMatrix m;
    NodeResponse r{1, 2, 3, 4};
    // Node 1 is read in every case, whether the netlist has it or not.
    const AnalysisOutcome outcome = solveAtFrequency(m, GetParam().netlist(), 1, 10, r);
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.elementName, "");
    // Unsolved, the preset 1 must survive; solved, by a zero-valued source, every node is at 0 V,
    // so the module is 0.
    EXPECT_EQ(r.module, outcome.solved() ? 0 : 1);
}

const SourceCase sourceCases[] = {
    {"NoElements", [] { return Netlist{}; }, AnalysisStatus::noSource},
    {"ResistorsOnly", [] { return NetlistBuilder().add("R", {1, 2}, {1}).add("R", {2, 0}, {1}).netlist(); },
     AnalysisStatus::noSource},
    {"ControlledSourcesOnly",
     [] {
         // E, G and A entries alone do not count as sources: the circuit gets noSource.
         return NetlistBuilder()
             .add("R", {1, 0}, {1})
             .add("E", {2, 0, 1, 0}, {2})
             .add("G", {1, 0, 2, 0}, {1})
             .add("A", {1, 0, 2}, {1e6, 75})
             .netlist();
     },
     AnalysisStatus::noSource},
    {"SaidBeforeAnInvalidElement",
     [] { return NetlistBuilder().add("R", {1, 0}, {1}).add("Y", {1, 0, 2, 0}, {0}).netlist(); },
     AnalysisStatus::noSource},
    {"SaidBeforeASingularSystem", [] { return NetlistBuilder().add("R", {1, 2}, {1}).netlist(); },
     AnalysisStatus::noSource},
    {"AVoltageSourceOfZeroCounts",
     [] { return NetlistBuilder().add("R", {1, 0}, {1}).add("V", {1, 0}, {0}).netlist(); }, AnalysisStatus::solved},
    {"ACurrentSourceOfZeroCounts",
     [] { return NetlistBuilder().add("R", {1, 0}, {1}).add("I", {0, 1}, {0}).netlist(); }, AnalysisStatus::solved},
};

INSTANTIATE_TEST_SUITE_P(Cases, IndependentSources, testing::ValuesIn(sourceCases),
                         [](const auto& info) { return info.param.title; });

// An E source whose output and control share a node: V(3) = 2 (V(3) - V(1)) with
// V(1) = 1 gives V(3) = 2.
TEST(Solver, ControlledSourceSharingANodeGivesThePhysicalAnswer) {
    NetlistBuilder b;
    b.add("V", {1, 0}, {1}).add("E", {2, 0, 2, 1}, {2});
    EXPECT_NEAR(solve(b.netlist(), 2, 1).re, 2, 1e-15);
}

// 38 nodes and 38 branch currents: far more unknowns than nodes, all solved.
TEST(Solver, EverySourceOfAThirtyEightNodeCircuitHasItsUnknown) {
    NetlistBuilder b;
    b.add("V", {1, 0}, {1});
    for (int k = 1; k < 38; ++k) b.add("E", {k + 1, 0, k, 0}, {1.01});
    // 76 unknowns = 38 node voltages + 38 branch currents, one for V and one for each of the 37 E
    // sources.
    ASSERT_EQ(b.netlist().unknownCount(), 76);
    // Each E stage copies the node before it times 1.01, so node 38 carries 1.01^37.
    EXPECT_NEAR(solve(b.netlist(), 38, 1).re, std::pow(1.01, 37), 1e-13);
}

struct PhaseCase {
    // x is the value of unknown 1; phase is the expected angle in degrees.
    Complex x;
    double phase;
};

class SolverPhase : public testing::TestWithParam<PhaseCase> {};

// Row 1 alone: 1 x1 = x.
TEST_P(SolverPhase, QuadrantsAndAxes) {
    ComplexMatrix m;
    // One unknown: at(1, 1) is its coefficient and at(1, 0) the right-hand side, so x1 = x with no
    // elimination needed.
    m.reset(1);
    m.at(1, 1) = {1, 0};
    m.at(1, 0) = GetParam().x;
    const auto r = readAnalysisNode(m);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->phase, GetParam().phase, 1e-13);
    // Exact equality: the module must come out bit for bit as sqrt(re*re + im*im).
    EXPECT_EQ(r->module, std::sqrt(GetParam().x.re * GetParam().x.re + GetParam().x.im * GetParam().x.im));
}

// (-1, -0.0) must still read 180, although std::atan2(-0.0, -1) gives -pi; (0, 0) reads 0.
INSTANTIATE_TEST_SUITE_P(Points, SolverPhase,
                         testing::Values(PhaseCase{{-1, 0}, 180}, PhaseCase{{-1, -0.0}, 180}, PhaseCase{{-1, -1}, -135},
                                         PhaseCase{{-1, 1}, 135}, PhaseCase{{1, 1}, 45}, PhaseCase{{1, -1}, -45},
                                         PhaseCase{{0, 2}, 90}, PhaseCase{{0, -2}, -90}, PhaseCase{{0, 0}, 0},
                                         PhaseCase{{3, 0}, 0}));

// Rows are (rhs, c1, c2, c3). Ties in a pivot column keep row k; among the rows above
// it the first of equal magnitude wins. Each layout reduces to a row 1 that another
// choice would have scaled differently.
struct PivotCase {
    const char* title;
    double rows[3][4];
    // Expected entries of row 1 after elimination: the coefficient of x1 and the right-hand side.
    Complex s11, s10;
};

class PivotTies : public testing::TestWithParam<PivotCase> {};

TEST_P(PivotTies, DecideTheReducedRow) {
    ComplexMatrix m;
    m.reset(3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c <= 3; ++c) m.at(r, c) = {GetParam().rows[r - 1][c], 0};
    // Analysis node 1, so no column is swapped; eliminate returns false when it cannot reduce.
    ASSERT_TRUE(eliminate(m, 1));
    EXPECT_EQ(m.at(1, 1), GetParam().s11);
    EXPECT_EQ(m.at(1, 0), GetParam().s10);
}

const PivotCase pivotCases[] = {
    {"RowKKeptOnATie", {{6, 1, 0, 2}, {9, 0, 1, 2}, {5, 1, 1, 1}}, {1.5, 0}, {-1, 0}},
    {"FirstRowAboveKeptOnATie", {{-1, 0, -1, 2}, {-2, 0, 3, -2}, {2, 3, 1, 1}}, {3, 0}, {4.75, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PivotTies, testing::ValuesIn(pivotCases),
                         [](const auto& info) { return info.param.title; });

TEST(Solver, AnalysisNodeIsSwappedIntoColumnOne) {
    ComplexMatrix m;
    m.reset(2);
    // x1 + x2 = 3, x2 = 2: reading unknown 2 gives 2.
    m.at(1, 0) = {3, 0};
    m.at(1, 1) = {1, 0};
    m.at(1, 2) = {1, 0};
    m.at(2, 0) = {2, 0};
    m.at(2, 2) = {1, 0};
    // Asking for unknown 2 moves it into column one, so row 1 then solves for x2 = 2, not x1 = 1.
    ASSERT_TRUE(eliminate(m, 2));
    const auto r = readAnalysisNode(m);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->re, 2);
}

TEST(PointAnalysis, FrequencyUnitDecidesOmega) {
    EXPECT_DOUBLE_EQ(angularFrequency(1000, FrequencyUnit::hertz), 2 * M_PI * 1000);
    EXPECT_EQ(angularFrequency(1000, FrequencyUnit::radiansPerSecond), 1000);
    NetlistBuilder b;
    b.add("R", {1, 2}, {1000}).add("C", {2, 0}, {1e-6}).add("V", {1, 0}, {1});
    const Netlist netlist = b.netlist();
    // One SweepSolver serves both calls while the settings change between them.
    SweepSolver solver;
    NodeResponse r;
    Settings s;
    // A fractional node is rounded: 2.4 reads node 2.
    s.analysisNode = 2.4;
    s.frequencyUnit = FrequencyUnit::radiansPerSecond;
    // In radians per second, 1000 is taken as omega itself: 1/RC, so -45 degrees.
    ASSERT_TRUE(solveChosen(solver, netlist, s, 1000, r).solved());
    EXPECT_NEAR(r.phase, -45, 1e-12);
    s.analysisNode = 1.5;
    s.frequencyUnit = FrequencyUnit::hertz;
    // In hertz, 1000 / (2 pi) Hz becomes the same 1000 rad/s, so the phase is again -45.
    ASSERT_TRUE(solveChosen(solver, netlist, s, 1000 / (2 * M_PI), r).solved());
    EXPECT_NEAR(r.phase, -45, 1e-12) << "1.5 rounds away from zero, to node 2";
}

}  // namespace
}  // namespace tirenka
