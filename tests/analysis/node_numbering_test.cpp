/*
 * Table-driven tests of numberNodes: each case draws components between grid positions, numbers
 * the nets, and compares each component's node list with the expected one, in the order the
 * numbering sorts components. Every table case also requires nodeCount to equal the highest node
 * any component uses. The cases cover joins through shared points, wires, grounds, cross and
 * diagonal cells, jumps, zero-valued resistors and inductors, and four-terminal parts. Separate
 * tests check the sort order, empty and connection-only circuits, the node limit between 38 and
 * 39, and that a second numbering starts again from the positions.
 */
#include "analysis/node_numbering.h"

#include <gtest/gtest.h>

#include "analysis/test_circuits.h"

namespace tirenka {
namespace {

using namespace tirenka::test;
using Nodes = std::vector<std::vector<int>>;

// Each case draws a circuit and lists the node words of its components in sorted order.
struct NumberingCase {
    // Becomes the instantiated test's name through the generator below.
    const char* title;
    void (*draw)(Circuit&);
    // One node list per component, in the order after numbering; wires and grounds have no entry.
    Nodes expected;
};

class NodeNumberingTable : public testing::TestWithParam<NumberingCase> {};

TEST_P(NodeNumberingTable, JoinsAndNumbersNets) {
    Circuit circuit;
    GetParam().draw(circuit);
    const auto result = numberNodes(circuit);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->nodesNumbered);
    EXPECT_FALSE(result->tooManyNodes);
    const Nodes& expected = GetParam().expected;
    // componentCount counts only components, so wires and grounds drawn by a case do not add to
    // it.
    ASSERT_EQ(circuit.componentCount, static_cast<int>(expected.size()));
    Nodes actual;
    int highest = 0;
    for (int i = 1; i <= circuit.componentCount; ++i) {
        actual.push_back(componentNodes(circuit, i));
        for (int n : actual.back()) highest = std::max(highest, n);
    }
    EXPECT_EQ(actual, expected);
    // Checks that nodeCount matches the highest node used.
    EXPECT_EQ(circuit.nodeCount, highest);
}

const NumberingCase numberingCases[] = {
    {"SharedGridPoint",
     [](Circuit& c) {
         place(c, Resistor, at(1, 1), at(1, 2), {"1"});
         place(c, Resistor, at(1, 2), at(1, 3), {"1"});
     },
     {{1, 2}, {2, 3}}},
    {"WireJoinsItsEnds",
     [](Circuit& c) {
         place(c, Resistor, at(1, 1), at(1, 2), {"1"});
         place(c, Wire, at(1, 2), at(2, 2));
         place(c, Resistor, at(2, 2), at(2, 3), {"1"});
     },
     {{1, 2}, {2, 3}}},
    {"GroundTakesOnlyItsSecondTerminal",
     [](Circuit& c) {
         place(c, Resistor, at(1, 2), at(1, 3), {"1"});
         // The ground's second terminal sits on (1,2), so the resistor's first node is 0.
         place(c, Ground, at(1, 1), at(1, 2));  // grounds (1,2)
         place(c, Resistor, at(5, 2), at(5, 3), {"1"});
         // Here only the ground's first terminal touches the resistor, so its nodes stay 2 and 3.
         place(c, Ground, at(5, 2), at(5, 1));  // terminal 1 on (5,2): not grounded
     },
     {{0, 1}, {2, 3}}},
    {"CrossJoinsOneToFourAndTwoToThreeApart",
     [](Circuit& c) {
         // Expected: the resistors on t1 and t4 share node 2, and those on t2 and t3 share node 4,
         // with no join between the two pairs.
         placeCell(c, Cross, at(2, 2), at(3, 2), at(2, 3));
         place(c, Resistor, at(1, 2), at(2, 2), {"1"});  // on t1
         place(c, Resistor, at(3, 3), at(4, 3), {"1"});  // on t4
         place(c, Resistor, at(3, 2), at(4, 2), {"1"});  // on t2
         place(c, Resistor, at(2, 3), at(1, 3), {"1"});  // on t3
     },
     {{1, 2}, {2, 3}, {4, 5}, {4, 6}}},
    {"DiagonalJoinsTwoToThreeOnly",
     [](Circuit& c) {
         // The resistors on (3,2) and (2,3) share node 1, while the one on (2,2) gets nodes 4 and
         // 5 of its own.
         placeCell(c, Diagonal, at(2, 2), at(3, 2), at(2, 3));
         place(c, Resistor, at(3, 2), at(4, 2), {"1"});
         place(c, Resistor, at(2, 3), at(2, 4), {"1"});
         place(c, Resistor, at(2, 2), at(1, 2), {"1"});
     },
     {{1, 2}, {1, 3}, {4, 5}}},
    {"EqualJumpsJoinFarApartOthersDoNot",
     [](Circuit& c) {
         place(c, Resistor, at(1, 1), at(1, 2), {"1"});
         place(c, Resistor, at(50, 1), at(50, 2), {"1"});
         place(c, Resistor, at(90, 1), at(90, 2), {"1"});
         // The two Jump3 parts join (1,2) with (50,2) into node 2 although they are far apart; the
         // Jump4 at column 90 joins neither, so its resistor gets 4 and 5.
         place(c, Jump3, at(1, 3), at(1, 2));
         place(c, Jump3, at(50, 3), at(50, 2));
         place(c, Jump4, at(90, 3), at(90, 2));
     },
     {{1, 2}, {3, 2}, {4, 5}}},
    {"ZeroResistorToGroundGroundsTheNode",
     [](Circuit& c) {
         place(c, Resistor, at(1, 2), at(1, 3), {"1"});
         // A zero resistor takes node 0 on both terminals and grounds the net at (1,2), so the
         // first resistor reads {0, 1}.
         place(c, Resistor, at(1, 1), at(1, 2), {"0"});  // ground at its terminal 1
         place(c, Ground, at(1, 0), at(1, 1));
     },
     {{0, 1}, {0, 0}}},
    {"ZeroResistorGroundedAtItsSecondTerminal",
     [](Circuit& c) {
         place(c, Resistor, at(1, 2), at(1, 3), {"1"});
         place(c, Resistor, at(1, 2), at(1, 1), {"0"});
         place(c, Ground, at(1, 0), at(1, 1));
     },
     {{0, 1}, {0, 0}}},
    {"ZeroInductorShortsLikeAResistor",
     [](Circuit& c) {
         place(c, Resistor, at(1, 2), at(1, 3), {"1"});
         // "0.0" counts as zero as "0" does.
         place(c, Inductor, at(1, 2), at(1, 1), {"0.0"});
         place(c, Ground, at(1, 0), at(1, 1));
     },
     {{0, 1}, {0, 0}}},
    {"ZeroResistorBetweenTwoNetsMakesOneNode",
     [](Circuit& c) {
         place(c, Resistor, at(1, 1), at(1, 2), {"1"});
         // The zero resistor merges (1,2) and (1,3) into node 2 and keeps {2, 2}.
         place(c, Resistor, at(1, 2), at(1, 3), {"0"});
         place(c, Resistor, at(1, 3), at(1, 4), {"1"});
     },
     {{1, 2}, {2, 2}, {2, 3}}},
    {"RejectedValueCountsAsZero",
     [](Circuit& c) {
         // A value text that is not accepted shorts the resistor: it reads {1, 1} and the
         // capacitor {1, 2}.
         place(c, Resistor, at(1, 1), at(1, 2), {"---"});
         place(c, Capacitor, at(1, 2), at(1, 3), {"1"});
     },
     {{1, 1}, {1, 2}}},
    {"NonzeroInductorDoesNotShort",
     [](Circuit& c) { place(c, Inductor, at(1, 1), at(1, 2), {"1e-12"}); },
     {{1, 2}}},
    {"PositionZeroIsNotGround",
     [](Circuit& c) { place(c, Resistor, at(0, 0), at(1, 0), {"1"}); },
     {{1, 2}}},
    {"FourTerminalComponentsNumberEveryTerminal",
     [](Circuit& c) {
         // The ground's second terminal lands on the cell's first position, giving node 0; the
         // other three terminals get 1 to 3.
         placeCell(c, Vcvs, at(2, 2), at(2, 3), at(3, 2), {"2"});
         place(c, Ground, at(2, 1), at(2, 2));
     },
     {{0, 1, 2, 3}}},
};

// Titles become test names, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Drawings, NodeNumberingTable, testing::ValuesIn(numberingCases),
                         [](const auto& info) { return info.param.title; });

// Components are sorted by type with an exchange sort; equal types can change their relative
// order, and the wire moves to the end.
TEST(NodeNumbering, SortsByTypeWithTheExchangeSortsOrderOfEqualTypes) {
    Circuit c;
    place(c, Wire, at(9, 9), at(9, 10));
    place(c, Capacitor, at(1, 1), at(1, 2), {"1"}, "Ca");
    place(c, Capacitor, at(2, 1), at(2, 2), {"1"}, "Cb");
    place(c, Resistor, at(3, 1), at(3, 2), {"1"}, "R1");
    ASSERT_TRUE(numberNodes(c));
    // The exchange puts R1 where Ca stood and Ca where R1 stood: Cb now comes first.
    std::vector<std::string> names;
    for (const Element& e : c.elements()) names.push_back(e.name);
    // The wire, placed without a name, ends last as "-".
    EXPECT_EQ(names, (std::vector<std::string>{"R1", "Cb", "Ca", "-"}));
    EXPECT_EQ(c.componentCount, 3);
    // Nodes follow the sorted order: R1 gets 1 and 2, then Cb gets 3 and 4.
    EXPECT_EQ(componentNodes(c, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(componentNodes(c, 2), (std::vector<int>{3, 4}));
}

// An empty circuit gives no result and leaves both counts as they were.
TEST(NodeNumbering, EmptyCircuitChangesNothing) {
    Circuit c;
    c.componentCount = 5;
    c.nodeCount = 7;
    EXPECT_FALSE(numberNodes(c).has_value());
    EXPECT_EQ(c.componentCount, 5);
    EXPECT_EQ(c.nodeCount, 7);
}

// Connections alone still count as numbered, and both counts reset to 0.
TEST(NodeNumbering, ConnectionsOnlyGiveNoNodes) {
    Circuit c;
    c.nodeCount = 4;
    place(c, Wire, at(1, 1), at(1, 2));
    place(c, Ground, at(1, 0), at(1, 1));
    const auto result = numberNodes(c);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->nodesNumbered);
    EXPECT_EQ(c.componentCount, 0);
    EXPECT_EQ(c.nodeCount, 0);
}

// A chain of resistors up one column: n resistors make n + 1 nodes.
Circuit resistorChain(int resistors) {
    // Resistor i joins rows i and i+1, so shared rows chain the nodes in order.
    Circuit c;
    for (int i = 1; i <= resistors; ++i) place(c, Resistor, at(1, i), at(1, i + 1), {"1"});
    return c;
}

// 37 resistors make 38 nodes, the most that are still numbered.
TEST(NodeNumbering, ThirtyEightNodesAreNumbered) {
    Circuit c = resistorChain(37);
    const auto result = numberNodes(c);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->nodesNumbered);
    EXPECT_FALSE(result->tooManyNodes);
    EXPECT_EQ(c.nodeCount, 38);
    EXPECT_EQ(componentNodes(c, 37), (std::vector<int>{37, 38}));
}

// 39 nodes are refused: nodeCount still reports 39, but the node words are left as they were.
TEST(NodeNumbering, ThirtyNineNodesAreTooManyAndNothingIsRenumbered) {
    Circuit c = resistorChain(38);
    const auto result = numberNodes(c);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->tooManyNodes);
    EXPECT_FALSE(result->nodesNumbered);
    EXPECT_EQ(c.nodeCount, 39);
    // The node words still hold the nets, which here are the grid positions.
    EXPECT_EQ(c.element(1).nodes[0], static_cast<int16_t>(at(1, 1)));
    EXPECT_EQ(c.element(38).nodes[1], static_cast<int16_t>(at(1, 39)));
}

// Moving element 2 to fresh positions gives it new nodes 3 and 4, not its old words, so numbering
// reads terminal positions each time.
TEST(NodeNumbering, RenumberingStartsAgainFromThePositions) {
    Circuit c = resistorChain(2);
    ASSERT_TRUE(numberNodes(c));
    c.element(2).terminals = {at(5, 5), at(5, 6), at(5, 5), at(5, 6)};
    ASSERT_TRUE(numberNodes(c));
    EXPECT_EQ(componentNodes(c, 2), (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace tirenka
