// What the pole-zero analysis answers besides roots: the identity on every reference
// circuit and quantity, the solver's reasons for no answer, a quantity that is 0 at every
// frequency, a K no double holds, and roots close together that are not one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/poles/pole_zero_analysis.h"
#include "analysis/poles/pole_zero_identity.h"
#include "analysis/test_circuits.h"

namespace tirenka {
namespace {

using test::NetlistBuilder;

class PoleZeroOfEveryReference : public testing::TestWithParam<test::ReferenceCircuit> {};

// Every node as a voltage, an impedance and a ratio to node 1: each answer is exact and
// gives the solver's H within 1e-9 at 20 frequencies, or says the quantity is 0.
TEST_P(PoleZeroOfEveryReference, FactoredFormIsTheSolvedResponse) {
    const Netlist netlist = GetParam().netlist();
    for (int node = 1; node <= netlist.nodeCount; ++node)
        for (PlotQuantity q : {PlotQuantity::voltage, PlotQuantity::impedance, PlotQuantity::ratio}) {
            const QuantityChoice choice{q, node, node == 1 ? 2 : 1};
            const std::string where = std::string(GetParam().title) + " " + quantityLabel(choice);
            const PoleZeroAnalysis a = analysePoleZeros(netlist, choice);
            ASSERT_TRUE(a.result) << where;
            if (a.result->status == PoleZeroStatus::identicallyZero) {
                NodeResponse h;
                ComplexMatrix m;
                if (solveQuantity(m, netlist, choice, 1234, h).solved()) EXPECT_EQ(h.module, 0) << where;
                continue;
            }
            EXPECT_EQ(a.result->status, PoleZeroStatus::exact) << where;
            const test::IdentityCheck check = test::checkIdentity(netlist, choice, *a.result);
            EXPECT_GE(check.points, 15) << where;
            EXPECT_LE(check.worst, 1e-9) << where;
        }
}

INSTANTIATE_TEST_SUITE_P(ReferenceCircuits, PoleZeroOfEveryReference, testing::ValuesIn(test::referenceCircuits()),
                         [](const testing::TestParamInfo<test::ReferenceCircuit>& info) { return info.param.title; });

struct Refusal {
    const char* title;
    Netlist netlist;
    QuantityChoice choice;
    AnalysisStatus status;
    const char* element;
};

TEST(PoleZeroAnalysis, GivesTheSolversReasonWhenThereIsNoAnswer) {
    const QuantityChoice v2{PlotQuantity::voltage, 2, 1};
    const Refusal refusals[] = {
        {"no source", NetlistBuilder().add("R1", {1, 2}, {1}).add("C1", {2, 0}, {1}).netlist(), v2,
         AnalysisStatus::noSource, ""},
        {"floating node",
         NetlistBuilder().add("V1", {1, 0}, {1}).add("R1", {1, 2}, {1}).add("C1", {3, 4}, {1e-6}).netlist(), v2,
         AnalysisStatus::floatingNode, "C1"},
        {"shorted source", NetlistBuilder().add("V1", {1, 1}, {1}).add("R1", {1, 2}, {1}).add("R2", {2, 0}, {1}).netlist(),
         v2, AnalysisStatus::shortedSource, "V1"},
        {"invalid transformer",
         NetlistBuilder().add("V1", {1, 0}, {1}).add("N1", {1, 0, 2, 0}, {1, 1, 1}).add("R1", {2, 0}, {1}).netlist(), v2,
         AnalysisStatus::invalidTransformer, "N1"},
        {"reference at 0 V at every frequency",
         NetlistBuilder().add("V1", {1, 0}, {1}).add("R1", {1, 2}, {1}).add("R2", {3, 0}, {1}).netlist(),
         {PlotQuantity::ratio, 2, 3}, AnalysisStatus::singularSystem, ""},
    };
    for (const Refusal& r : refusals) {
        const PoleZeroAnalysis a = analysePoleZeros(r.netlist, r.choice);
        EXPECT_FALSE(a.result) << r.title;
        EXPECT_EQ(a.outcome.status, r.status) << r.title;
        EXPECT_EQ(a.outcome.elementName, r.element) << r.title;
    }
}

TEST(PoleZeroAnalysis, SaysSoWhenTheQuantityIsZeroAtEveryFrequency) {
    // Node 3 hangs on a resistor to ground and nothing else.
    const Netlist n = NetlistBuilder()
                          .add("V1", {1, 0}, {1})
                          .add("R1", {1, 2}, {1e3})
                          .add("C1", {2, 0}, {1e-6})
                          .add("R2", {3, 0}, {1e3})
                          .netlist();
    const PoleZeroAnalysis a = analysePoleZeros(n, {PlotQuantity::voltage, 3, 1});
    ASSERT_TRUE(a.result);
    EXPECT_EQ(a.result->status, PoleZeroStatus::identicallyZero);
    EXPECT_TRUE(a.result->poles.empty() && a.result->zeros.empty());
}

TEST(PoleZeroAnalysis, KeepsAPoleAndAZeroAThousandthApart) {
    // V(2) = (1 + s R2 C) / (1 + s (R1 + R2) C): a zero at -1000 and a pole at -999.
    const Netlist n = NetlistBuilder()
                          .add("V1", {1, 0}, {1})
                          .add("R1", {1, 2}, {1})
                          .add("R2", {2, 3}, {1e3})
                          .add("C1", {3, 0}, {1e-6})
                          .netlist();
    const PoleZeroAnalysis a = analysePoleZeros(n, {PlotQuantity::voltage, 2, 1});
    ASSERT_TRUE(a.result);
    ASSERT_EQ(a.result->poles.size(), 1u);
    ASSERT_EQ(a.result->zeros.size(), 1u);
    EXPECT_TRUE(a.result->cancelled.empty());
    EXPECT_NEAR(a.result->poles[0].re, -1e6 / 1001, 1e-9);
    EXPECT_NEAR(a.result->zeros[0].re, -1e3, 1e-9);
}

TEST(PoleZeroAnalysis, LeavesOutAGainNoDoubleHoldsAndStillChecksTheRoots) {
    // Fourteen buffered sections with poles near 1e23 rad/s: K, their product, is near 1e322.
    NetlistBuilder b;
    b.add("V1", {1, 0}, {1});
    int in = 1;
    for (int k = 0; k < 14; ++k) {
        const int node = in + 1;
        b.add("R" + std::to_string(k + 1), {in, node}, {1e-3});
        b.add("C" + std::to_string(k + 1), {node, 0}, {1e-20 / (1 + 0.1 * k)});
        b.add("E" + std::to_string(k + 1), {node + 1, 0, node, 0}, {1});
        in = node + 1;
    }
    const PoleZeroAnalysis a = analysePoleZeros(b.netlist(), {PlotQuantity::voltage, in, 1});
    ASSERT_TRUE(a.result);
    EXPECT_EQ(a.result->status, PoleZeroStatus::exact);
    EXPECT_EQ(a.result->poles.size(), 14u);
    EXPECT_FALSE(a.result->gain);
}

TEST(PoleZeroAnalysis, MeasuresOfARoot) {
    EXPECT_DOUBLE_EQ(naturalFrequency({-3, 4}), 5);
    EXPECT_DOUBLE_EQ(*qualityFactor({-3, 4}), 5.0 / 6);
    EXPECT_FALSE(qualityFactor({-3, 0}));
    EXPECT_EQ(*qualityFactor({0, 4}), INFINITY);
    EXPECT_LT(*qualityFactor({3, 4}), 0);
    EXPECT_TRUE(rightHalfPlane({3, 4}));
    EXPECT_FALSE(rightHalfPlane({0, 4}));
}

}  // namespace
}  // namespace tirenka
