/*
 * Tests buildNetlist on numbered circuits. Entries follow the sorted components with ground as
 * GroundNode, and parameter texts convert to numbers or to 0. Branch unknowns are counted per
 * kind, and a rebuild reflects only the components present.
 */
#include "analysis/netlist.h"

#include <gtest/gtest.h>

#include "analysis/node_numbering.h"
#include "analysis/test_circuits.h"

namespace tirenka {
namespace {

using namespace tirenka::test;

// A source on node 1 feeding `resistorText` down to ground.
Netlist sourceAndResistor(const std::string& resistorText) {
    // The components and wires meet on two rows: the top row becomes node 1 and the bottom row is
    // grounded, so only the resistor and the source reach the netlist.
    Circuit c;
    place(c, Ground, at(1, 0), at(1, 1));
    place(c, VoltageSource, at(1, 2), at(1, 1), {"2.5", "AC"});
    place(c, Resistor, at(2, 2), at(2, 1), {resistorText});
    place(c, Wire, at(1, 2), at(2, 2));
    place(c, Wire, at(1, 1), at(2, 1));
    EXPECT_TRUE(numberNodes(c));
    return buildNetlist(c);
}

// The source is placed before the resistor yet comes second, and the ground and wires leave no
// entries.
TEST(Netlist, EntriesFollowTheSortedComponentsWithGroundAsMinusOne) {
    const Netlist n = sourceAndResistor("1000");
    EXPECT_EQ(n.nodeCount, 1);
    ASSERT_EQ(n.entries.size(), 2u);
    EXPECT_EQ(n.entries[0].name, "R");
    EXPECT_EQ(n.entries[0].node[0], 1);
    EXPECT_EQ(n.entries[0].node[1], GroundNode);
    EXPECT_EQ(n.entries[0].value[0], 1000);
    EXPECT_EQ(n.entries[1].name, "V");
    EXPECT_EQ(n.entries[1].node[0], 1);
    EXPECT_EQ(n.entries[1].node[1], GroundNode);
    EXPECT_EQ(n.entries[1].value[0], 2.5);
    EXPECT_EQ(n.entries[1].value[1], 0) << "the signal type is no number";
}

struct ValueCase {
    const char* text;
    double value;
};

class NetlistValues : public testing::TestWithParam<ValueCase> {};

// Only texts that the numbering does not short keep the resistor in the netlist.
TEST_P(NetlistValues, ParameterTextsConvertOrGiveZero) {
    const Netlist n = sourceAndResistor(GetParam().text);
    ASSERT_EQ(n.entries.size(), 2u);
    EXPECT_EQ(n.entries[0].value[0], GetParam().value);
}

// A unit suffix, a trailing space, an empty text and a non-numeric text all give 0. Leading
// spaces, a minus sign and a leading point still convert.
INSTANTIATE_TEST_SUITE_P(Texts, NetlistValues,
                         testing::Values(ValueCase{"---", 0}, ValueCase{"1k", 0}, ValueCase{"  5", 5},
                                         ValueCase{"5 ", 0}, ValueCase{"", 0}, ValueCase{"-1e9", -1e9},
                                         ValueCase{".5e-3", 0.5e-3}));

TEST(Netlist, CountsBranchUnknownsOfSourcesAndIdealOpAmps) {
    NetlistBuilder b;
    b.add("V", {1, 0}, {1})
        .add("E", {2, 0, 1, 0}, {2})
        .add("A", {1, 2, 3}, {1e6, 0})
        .add("A", {1, 2, 3}, {1e6, 75})
        .add("I", {1, 0}, {1})
        .add("G", {2, 0, 1, 0}, {1});
    // The three node voltages plus V, E and the op-amp whose second value is 0 make six. The
    // op-amp with 75, the current source and G add none.
    EXPECT_EQ(b.netlist().unknownCount(), 3 + 3);
}

TEST(Netlist, RebuildHoldsOnlyTheCurrentComponents) {
    Circuit c;
    place(c, Resistor, at(1, 1), at(1, 2), {"1"});
    place(c, Resistor, at(2, 1), at(2, 2), {"1"});
    ASSERT_TRUE(numberNodes(c));
    ASSERT_EQ(buildNetlist(c).entries.size(), 2u);
    c.remove(2);
    ASSERT_TRUE(numberNodes(c));
    const Netlist n = buildNetlist(c);
    EXPECT_EQ(n.entries.size(), 1u);
    // Nothing grounds the remaining resistor, so both of its terminals are numbered nodes.
    EXPECT_EQ(n.nodeCount, 2);
}

}  // namespace
}  // namespace tirenka
