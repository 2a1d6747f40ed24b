/*
 * Checks the complex matrix that assembleMatrix builds from a netlist at an angular frequency.
 * Node voltages are unknowns 1..nodeCount, and voltage sources, controlled voltage sources and
 * op-amps with a second value of 0 add one unknown each after them. Column 0 holds the source
 * values. Stamps add into shared cells, and a refused parameter stops the assembly and names its
 * entry.
 */
#include "analysis/element_stamps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/node_numbering.h"
#include "analysis/test_circuits.h"

namespace tirenka {
namespace {

using namespace tirenka::test;

// Scans row 0 and column 0 as well as the unknowns, since indexes run from 0 through unknownCount
// inclusive.
bool allZero(const ComplexMatrix& m) {
    for (int r = 0; r <= m.unknownCount(); ++r)
        for (int c = 0; c <= m.unknownCount(); ++c)
            if (isNonZero(m.at(r, c))) return false;
    return true;
}

// 4 ohm to ground gives conductance 1/4 at (1,1). The 1 V source adds unknown 2, coupled to node 1
// by the two entries of 1, with its value 1 in column 0 of its row and nothing on the diagonal.
TEST(ElementStamps, SourceAndResistorToGround) {
    NetlistBuilder b;
    b.add("R", {1, 0}, {4}).add("V", {1, 0}, {1});
    ComplexMatrix m;
    ASSERT_TRUE(assembleMatrix(b.netlist(), 1, m).solved());
    ASSERT_EQ(m.unknownCount(), 2);
    EXPECT_EQ(m.at(1, 1), (Complex{0.25, 0}));
    EXPECT_EQ(m.at(1, 2), (Complex{1, 0}));
    EXPECT_EQ(m.at(2, 1), (Complex{1, 0}));
    EXPECT_EQ(m.at(2, 0), (Complex{1, 0}));
    EXPECT_EQ(m.at(2, 2), (Complex{}));
}

// At omega 1000, 1 uF has admittance j*1000*1e-6 = j1e-3: plus on the diagonal, minus between its
// nodes, with no real part.
TEST(ElementStamps, CapacitorChangesOnlyImaginaryParts) {
    NetlistBuilder b;
    b.add("C", {1, 2}, {1e-6});
    ComplexMatrix m;
    ASSERT_TRUE(assembleMatrix(b.netlist(), 1000, m).solved());
    EXPECT_EQ(m.at(1, 1), (Complex{0, 1e-3}));
    EXPECT_EQ(m.at(2, 2), (Complex{0, 1e-3}));
    EXPECT_EQ(m.at(1, 2), (Complex{0, -1e-3}));
    EXPECT_EQ(m.at(2, 1), (Complex{0, -1e-3}));
}

struct SilentCase {
    const char* title;
    ComponentKind kind;
    double value;
    double omega;
};

class SilentStamps : public testing::TestWithParam<SilentCase> {};

// Each case must still assemble successfully; only the matrix stays empty.
TEST_P(SilentStamps, LeaveTheMatrixEmpty) {
    NetlistBuilder b;
    b.add(GetParam().kind, "S", {1, 2}, {GetParam().value});
    ComplexMatrix m;
    ASSERT_TRUE(assembleMatrix(b.netlist(), GetParam().omega, m).solved());
    EXPECT_TRUE(allZero(m));
}

INSTANTIATE_TEST_SUITE_P(Cases, SilentStamps,
                         testing::Values(SilentCase{"ZeroInductor", ComponentKind::Inductor, 0, 10},
                                         SilentCase{"InductorAtDc", ComponentKind::Inductor, 1, 0},
                                         SilentCase{"ZeroResistor", ComponentKind::Resistor, 0, 10}),
                         [](const auto& info) { return info.param.title; });

// Drawn in the order E, V, ideal op-amp: the numbering's sort puts the op-amp's
// unknown first, then the source's, then the controlled source's.
TEST(ElementStamps, AddedUnknownsFollowTheSortedOrder) {
    Circuit c;
    placeCell(c, Vcvs, at(10, 2), at(10, 3), at(11, 2), {"3"});
    place(c, VoltageSource, at(5, 2), at(5, 3), {"2", "AC"});
    placeCell(c, OpAmp, at(1, 2), at(1, 3), at(2, 2), {"1e6", "0"});
    ASSERT_TRUE(numberNodes(c));
    const Netlist n = buildNetlist(c);
    ASSERT_EQ(n.nodeCount, 3 + 2 + 4);
    ComplexMatrix m;
    ASSERT_TRUE(assembleMatrix(n, 1, m).solved());
    // Nine node voltages plus one branch unknown each for the op-amp (10), the source (11) and the
    // controlled source (12).
    ASSERT_EQ(m.unknownCount(), 12);
    // The op-amp holds nodes 1..3, the source 4..5, the controlled source 6..9.
    EXPECT_EQ(m.at(10, 1), (Complex{1, 0}));
    EXPECT_EQ(m.at(10, 2), (Complex{-1, 0}));
    EXPECT_EQ(m.at(3, 10), (Complex{1, 0}));
    // The source's value 2 sits in column 0 of its row 11, and the gain 3 lands on control nodes 8
    // and 9 with opposite signs.
    EXPECT_EQ(m.at(11, 0), (Complex{2, 0}));
    EXPECT_EQ(m.at(11, 4), (Complex{1, 0}));
    EXPECT_EQ(m.at(12, 8), (Complex{3, 0}));
    EXPECT_EQ(m.at(12, 9), (Complex{-3, 0}));
}

TEST(ElementStamps, AssignedEntriesAreAddedWhereTerminalsShareANode) {
    NetlistBuilder b;
    // The op-amp's two inputs share node 1, and the controlled source's output and control both
    // use node 3; each stamp adds into the cell rather than replacing it.
    b.add("A", {1, 1, 2}, {1e6, 0}).add("E", {3, 0, 3, 1}, {2});
    ComplexMatrix m;
    ASSERT_TRUE(assembleMatrix(b.netlist(), 1, m).solved());
    EXPECT_EQ(m.at(4, 1), (Complex{}));  // +1 and -1 on one node cancel
    EXPECT_EQ(m.at(5, 3), (Complex{1, 0}));  // -1 + A
    EXPECT_EQ(m.at(5, 1), (Complex{-2, 0}));
}

struct RefusedCase {
    const char* title;
    NetEntry entry;
    double omega;
    AnalysisStatus status;
};

class RefusedStamps : public testing::TestWithParam<RefusedCase> {};

// The refusing element is named and the assembly stops there.
TEST_P(RefusedStamps, NameTheElement) {
    Netlist n;
    n.nodeCount = 4;
    // With nodeCount 4 the source's branch unknown is row 5, so a stamped source would leave its
    // value 1 at (5,0).
    n.entries = {GetParam().entry, NetEntry{ComponentKind::VoltageSource, "V", {1, GroundNode}, {1}}};
    ComplexMatrix m;
    const AnalysisOutcome outcome = assembleMatrix(n, GetParam().omega, m);
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.elementName, GetParam().entry.name);
    EXPECT_EQ(m.at(5, 0), (Complex{})) << "later entries are not stamped";
}

// 1e-320 ohm would give a conductance of 1e320, beyond the largest double. Node 9 lies past
// nodeCount 4, and a second op-amp value of 75 is refused at omega 0.
const RefusedCase refusedCases[] = {
    {"TightTransformer", {ComponentKind::Transformer, "N7", {1, 2, 3, 4}, {4, 1, 2}}, 1,
     AnalysisStatus::invalidTransformer},
    {"TransformerAtDc", {ComponentKind::Transformer, "N8", {1, 2, 3, 4}, {1, 1, 0.5}}, 0,
     AnalysisStatus::invalidTransformer},
    {"GyratorOfZeroOhm", {ComponentKind::Gyrator, "Y1", {1, 2, 3, 4}, {0}}, 1, AnalysisStatus::invalidParameter},
    {"TransistorWithZeroHie", {ComponentKind::NpnTransistor, "Q3", {1, 2, 3}, {100, 0, 0, 0}}, 1,
     AnalysisStatus::invalidParameter},
    {"PnpWithZeroHie", {ComponentKind::PnpTransistor, "q3", {1, 2, 3}, {100, 0, 1e-4, 1e-5}}, 1,
     AnalysisStatus::invalidParameter},
    {"FiniteOpAmpAtDc", {ComponentKind::OpAmp, "A2", {1, 2, 3}, {1e6, 75}}, 0, AnalysisStatus::invalidParameter},
    {"InfiniteValue", {ComponentKind::Resistor, "R4", {1, 2}, {HUGE_VAL}}, 1, AnalysisStatus::invalidParameter},
    {"ConductanceBeyondTheRealType", {ComponentKind::Resistor, "R5", {1, 2}, {1e-320}}, 1,
     AnalysisStatus::invalidParameter},
    {"StaleNodeNumber", {ComponentKind::Resistor, "R6", {1, 9}, {1}}, 1, AnalysisStatus::invalidParameter},
};

INSTANTIATE_TEST_SUITE_P(Cases, RefusedStamps, testing::ValuesIn(refusedCases),
                         [](const auto& info) { return info.param.title; });

// Unlike FiniteOpAmpAtDc, a second value of 0 assembles at omega 0.
TEST(ElementStamps, IdealOpAmpAtDcIsFine) {
    NetlistBuilder b;
    b.add("A", {1, 2, 3}, {1e6, 0});
    ComplexMatrix m;
    EXPECT_TRUE(assembleMatrix(b.netlist(), 0, m).solved());
}

}  // namespace
}  // namespace tirenka
