// The quantities against their closed forms: the ratio of an RC divider, the impedance
// of R || C seen past a shorted voltage source or an open current source, and the group
// delay of a single pole; then the failures that must not pass for an answer.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "analysis/solver/quantity_solve.h"
#include "analysis/test_circuits.h"
#include "analysis/test_current.h"

namespace tirenka {
namespace {

using namespace tirenka::test;
using C = std::complex<double>;

constexpr double R = 1e3, Cap = 1e-7, Tolerance = 1e-12;

// V1 drives node 1; R1 from 1 to 2; C1 from 2 to ground; the source given by kind.
Netlist rcDivider(const char* source) {
    return NetlistBuilder()
        .add(source, {1, 0}, {2})
        .add("R1", {1, 2}, {R})
        .add("C1", {2, 0}, {Cap})
        .netlist();
}

void expectValue(const NodeResponse& r, C expected, const std::string& where) {
    EXPECT_NEAR(r.re, expected.real(), Tolerance * std::abs(expected)) << where;
    EXPECT_NEAR(r.im, expected.imag(), Tolerance * std::abs(expected)) << where;
}

struct ClosedForm {
    const char* name;
    const char* source;
    QuantityChoice choice;
    C (*value)(double omega);
};

const ClosedForm ClosedForms[] = {
    // The source's 2 V cancels: the gain from node 1 to node 2.
    {"RatioOfTheDivider", "V1", {PlotQuantity::ratio, 2, 1}, [](double w) { return 1.0 / C(1, w * R * Cap); }},
    {"RatioUpstream", "V1", {PlotQuantity::ratio, 1, 2}, [](double w) { return C(1, w * R * Cap); }},
    // The voltage source is a short: R1 lies across C1.
    {"ImpedancePastAShortedVoltageSource", "V1", {PlotQuantity::impedance, 2, 1},
     [](double w) { return R / C(1, w * R * Cap); }},
    // The current source is an open: C1 alone, with R1 hanging from it.
    {"ImpedancePastAnOpenCurrentSource", "I1", {PlotQuantity::impedance, 2, 1},
     [](double w) { return 1.0 / C(0, w * Cap); }},
    {"ImpedanceAtTheShortedNode", "V1", {PlotQuantity::impedance, 1, 1}, [](double) { return C(0, 0); }},
};

TEST(QuantitySolve, MatchesTheClosedForms) {
    for (const ClosedForm& c : ClosedForms) {
        const Netlist netlist = rcDivider(c.source);
        for (double omega : {1.0, 1e4, 3e7}) {
            ComplexMatrix m;
            NodeResponse r;
            ASSERT_TRUE(solveQuantity(m, netlist, c.choice, omega, r).solved()) << c.name;
            expectValue(r, c.value(omega), std::string(c.name) + " at " + std::to_string(omega));
        }
    }
}

// One pole at 1/RC: the delay is RC / (1 + (omega RC)^2), of the voltage, of the ratio
// (the source's node has none) and of the impedance alike.
TEST(QuantitySolve, GroupDelayOfOnePole) {
    const Netlist netlist = rcDivider("V1");
    const QuantityChoice choices[] = {
        {PlotQuantity::voltage, 2, 1}, {PlotQuantity::ratio, 2, 1}, {PlotQuantity::impedance, 2, 1}};
    for (const QuantityChoice& choice : choices) {
        for (double omega : {0.0, 1e3, 1e4, 1e6}) {
            ComplexMatrix m;
            NodeResponse r;
            double delay = -1;
            ASSERT_TRUE(solveQuantity(m, netlist, choice, omega, r, &delay).solved());
            const double rc = R * Cap;
            EXPECT_NEAR(delay, rc / (1 + omega * rc * omega * rc), 1e-12 * rc) << quantityLabel(choice) << " " << omega;
        }
    }
}

// Asking for the delay changes nothing in the value itself.
TEST(QuantitySolve, TheDelayLeavesTheVoltageAsThePlainSolveGivesIt) {
    const Netlist netlist = rcDivider("V1");
    ComplexMatrix m;
    NodeResponse plain, withDelay;
    double delay = 0;
    ASSERT_TRUE(solveQuantity(m, netlist, {PlotQuantity::voltage, 2, 1}, 5e3, plain).solved());
    ASSERT_TRUE(solveQuantity(m, netlist, {PlotQuantity::voltage, 2, 1}, 5e3, withDelay, &delay).solved());
    EXPECT_EQ(plain.re, withDelay.re);
    EXPECT_EQ(plain.im, withDelay.im);
    EXPECT_EQ(plain.phase, withDelay.phase);
}

struct Failure {
    const char* name;
    Netlist netlist;
    QuantityChoice choice;
    bool delay;
    AnalysisStatus status;
};

TEST(QuantitySolve, RefusesWhatHasNoAnswer) {
    // Node 3 hangs from ground through R2 only: it stays at 0 V.
    const Netlist deadReference =
        NetlistBuilder().add("V1", {1, 0}, {1}).add("R1", {1, 2}, {R}).add("R2", {3, 0}, {R}).add("R3", {2, 0}, {R}).netlist();
    // Node 2 sits on ground's side of a bridge: 0 V, so its phase has no derivative.
    const Netlist balancedBridge = NetlistBuilder()
                                       .add("V1", {1, 0}, {1})
                                       .add("R1", {1, 2}, {R})
                                       .add("R2", {2, 0}, {R})
                                       .add("R3", {1, 3}, {R})
                                       .add("R4", {3, 0}, {R})
                                       .add("E1", {4, 0, 2, 3}, {1})
                                       .netlist();
    const Netlist sourceless = NetlistBuilder().add("R1", {1, 0}, {R}).add("C1", {1, 0}, {Cap}).netlist();
    const Failure failures[] = {
        {"ReferenceAtZeroVolts", deadReference, {PlotQuantity::ratio, 2, 3}, false, AnalysisStatus::singularSystem},
        {"ReferenceIsTheNode", deadReference, {PlotQuantity::ratio, 2, 2}, false, AnalysisStatus::singularSystem},
        {"ReferenceBeyondTheNodes", deadReference, {PlotQuantity::ratio, 2, 4}, false, AnalysisStatus::singularSystem},
        {"DelayOfAZeroVoltage", balancedBridge, {PlotQuantity::voltage, 4, 1}, true, AnalysisStatus::singularSystem},
        {"RatioWithoutASource", sourceless, {PlotQuantity::ratio, 1, 1}, false, AnalysisStatus::noSource},
    };
    for (const Failure& f : failures) {
        ComplexMatrix m;
        NodeResponse r{.module = 7};
        double delay = 7;
        const AnalysisOutcome outcome = solveQuantity(m, f.netlist, f.choice, 1e3, r, f.delay ? &delay : nullptr);
        EXPECT_EQ(outcome.status, f.status) << f.name;
        EXPECT_EQ(r.module, 7) << f.name << ": written without an answer";
        EXPECT_EQ(delay, 7) << f.name;
    }
}

// The test current drives the impedance: a circuit without sources has one too.
TEST(QuantitySolve, ImpedanceNeedsNoSourceOfTheCircuit) {
    const Netlist netlist = NetlistBuilder().add("R1", {1, 0}, {R}).add("C1", {1, 0}, {Cap}).netlist();
    ComplexMatrix m;
    NodeResponse r;
    ASSERT_TRUE(solveQuantity(m, netlist, {PlotQuantity::impedance, 1, 1}, 1e4, r).solved());
    expectValue(r, R / C(1, 1e4 * R * Cap), "R || C");
}

TEST(QuantitySolve, LabelsAndNames) {
    EXPECT_EQ(quantityLabel({PlotQuantity::voltage, 4, 1}), "V(4)");
    EXPECT_EQ(quantityLabel({PlotQuantity::ratio, 4, 1}), "V(4)/V(1)");
    EXPECT_EQ(quantityLabel({PlotQuantity::impedance, 3, 1}), "Z(3)");
    EXPECT_EQ(quantityName(PlotQuantity::ratio), "ratio");
    EXPECT_TRUE(referenceUsable({PlotQuantity::voltage, 2, 0}, 3));
    EXPECT_TRUE(referenceUsable({PlotQuantity::ratio, 2, 3}, 3));
    EXPECT_FALSE(referenceUsable({PlotQuantity::ratio, 2, 2}, 3));
    EXPECT_FALSE(referenceUsable({PlotQuantity::ratio, 2, 0}, 3));
    EXPECT_FALSE(referenceUsable({PlotQuantity::ratio, 2, 4}, 3));
}

// Every source zeroed, the circuit's own entries kept, and 1 A into the node.
TEST(TestCurrent, ZeroesTheSourcesAndDrivesTheNode) {
    const Netlist netlist = testCurrentNetlist(rcDivider("V1"), 2);
    ASSERT_EQ(netlist.entries.size(), 4u);
    EXPECT_EQ(netlist.entries[0].value[0], 0);
    EXPECT_EQ(netlist.entries[1].value[0], R);
    const NetEntry& test = netlist.entries.back();
    EXPECT_EQ(test.kind, ComponentKind::CurrentSource);
    EXPECT_EQ(test.node[0], GroundNode);
    EXPECT_EQ(test.node[1], 2);
    EXPECT_EQ(test.value[0], 1);
}

}  // namespace
}  // namespace tirenka
