/*
 * Tests the netlist text that savedFileText gives for circuits built in code, and saveCircuitFile
 * for netlists. The text starts with the node count and then gives one line for each component
 * with its name, its node numbers and the parameters it has; each field is followed by two spaces
 * and each line ends with CR LF. Wires and jumps give no line. A circuit with more nodes than the
 * analysis numbers is refused and the old file is kept.
 */
#include "files/netlist_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "circuit/element_library.h"
#include "files/circuit_file_save.h"
#include "files/file_bytes.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using enum ElementKind;

// Parameters left empty keep the defaults of newElement, and only as many as the type has are
// looked at. completeTerminals is then called, because the callers give only the terminals each
// kind uses.
Element placed(ElementKind type, const std::string& name, std::array<GridPos, 4> terminals,
               std::array<std::string, 4> params = {}) {
    Element e = newElement(type);
    e.name = name;
    e.terminals = terminals;
    for (int i = 0; i < elementType(type).paramCount; ++i) {
        if (!params[i].empty()) e.params[i] = params[i];
    }
    completeTerminals(e);
    return e;
}

// Column first, then row.
GridPos at(int column, int row) { return makeGridPos(column, row); }

// A source between node 1 and ground, a resistor from node 1 to node 2 and a capacitor
// from node 2 to ground, drawn out of order.
Circuit sourceResistorCapacitor() {
    Circuit c;
    c.append(placed(Ground, "=", {at(0, 1), at(1, 1)}));
    c.append(placed(VoltageSource, "V1", {at(1, 2), at(1, 1)}, {"1", "AC"}));
    c.append(placed(Wire, "-", {at(1, 1), at(2, 1)}));
    c.append(placed(Capacitor, "C1", {at(2, 2), at(2, 1)}, {"1E-6"}));
    c.append(placed(Resistor, "R1", {at(1, 2), at(2, 2)}, {"1000"}));
    return c;
}

// A refused netlist gives no text, so it is turned into "refused" and every test compares a single
// string.
std::string netlistOf(Circuit& circuit) {
    ProgramState state;
    return savedFileText(SavedFile::netlist, circuit, Settings{}, state).value_or("refused");
}

TEST(NetlistFile, TheExample) {
    Circuit circuit = sourceResistorCapacitor();
    // Two nodes besides ground (0); each component gives its nodes and the parameters it has, in
    // an order of its own and not the order the elements were drawn in.
    EXPECT_EQ(netlistOf(circuit), "2\r\nR1  1  2  1000  \r\nC1  2  0  1E-6  \r\nV1  1  0  1  AC  \r\n");
}

TEST(NetlistFile, ConnectionsOnlyOrNothingGiveZero) {
    Circuit connections;
    connections.append(placed(Wire, "-", {at(1, 1), at(2, 1)}));
    connections.append(placed(Jump3, "3", {at(4, 1), at(5, 1)}));
    // Wires and jumps give no component line, so the count is 0.
    EXPECT_EQ(netlistOf(connections), "0\r\n");

    Circuit empty;
    empty.componentCount = 3;  // as an earlier numbering of another circuit left them
    empty.nodeCount = 7;
    // The counts left in the circuit do not reach the text: the count is still 0.
    EXPECT_EQ(netlistOf(empty), "0\r\n");
}

TEST(NetlistFile, RejectedParametersAreLeftOutAndNodeFieldsFollowTheTerminals) {
    Circuit circuit;
    circuit.append(placed(OpAmp, "A1", {at(1, 2), at(2, 2), at(1, 3)}, {"---", "75"}));
    circuit.append(placed(NpnTransistor, "Q1", {at(5, 2), at(6, 2), at(5, 3)}, {"100", "---", "---", "0"}));
    circuit.append(placed(Gyrator, "Y1", {at(8, 2), at(9, 2), at(8, 3), at(9, 3)}, {"---"}));
    // The "---" parameters are left out. The gyrator's four terminals give four node fields and
    // the op-amp's three give three, ten nodes in all.
    EXPECT_EQ(netlistOf(circuit),
              "10\r\nY1  1  2  3  4  \r\nA1  5  6  7  75  \r\nQ1  8  9  10  100  0  \r\n");
}

Circuit separateResistors(int count) {
    Circuit circuit;
    // Each resistor has columns of its own, so none shares a node and each adds two.
    for (int i = 0; i < count; ++i) circuit.append(placed(Resistor, "R", {at(2 * i, 5), at(2 * i + 1, 5)}, {"1"}));
    return circuit;
}

TEST(NetlistFile, ThirtyEightNodesAreWritten) {
    Circuit circuit = separateResistors(19);
    const std::string text = netlistOf(circuit);
    // 19 resistors give 38 nodes, the most that are written.
    EXPECT_TRUE(text.starts_with("38\r\nR  1  2  1  \r\n")) << text;
    EXPECT_TRUE(text.ends_with("R  37  38  1  \r\n")) << text;
}

TEST(NetlistFile, MoreNodesThanTheAnalysisNumbersAreRefusedAndNothingWritten) {
    // 20 resistors give 40 nodes, over the limit.
    Circuit circuit = separateResistors(20);
    EXPECT_EQ(netlistOf(circuit), "refused");

    const std::string path = test::outputPath("files/too-many-nodes.net");
    test::writeBytes(path, "old netlist");
    ProgramState state;
    state.circuitChanged = true;
    // The refusal comes before the file is opened, so the old bytes, the changed mark and the
    // tooManyNodes flag are all checked after it.
    EXPECT_EQ(saveCircuitFile(path, SavedFile::netlist, circuit, Settings{}, state), SaveOutcome::TooManyNodes);
    EXPECT_EQ(test::fileBytes(path), "old netlist");
    EXPECT_TRUE(state.circuitChanged);
    EXPECT_TRUE(state.tooManyNodes);
}

// A netlist cannot be loaded back: the circuit is still unsaved after it.
TEST(NetlistFile, SavingWritesTheFileAndKeepsTheChangedMark) {
    Circuit circuit = sourceResistorCapacitor();
    const std::string path = test::outputPath("files/example.net");
    ProgramState state;
    state.circuitChanged = true;
    ASSERT_EQ(saveCircuitFile(path, SavedFile::netlist, circuit, Settings{}, state), SaveOutcome::Saved);
    // The file holds the same bytes that savedFileText gives.
    EXPECT_EQ(test::fileBytes(path), netlistOf(circuit));
    EXPECT_TRUE(state.circuitChanged);
    // The nodes were numbered for the netlist.
    EXPECT_TRUE(state.nodesNumbered);
}

}  // namespace
}  // namespace tirenka
