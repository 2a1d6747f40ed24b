#pragma once
// Builds circuits for the engine's tests: elements placed at grid positions, or
// netlists written straight in node numbers (0 is ground).
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/netlist.h"
#include "circuit/circuit.h"
#include "circuit/element.h"

namespace tirenka::test {

using enum ElementKind;  // the kinds by name, as the tests place them

inline GridPos at(int column, int row) { return makeGridPos(column, row); }

// A two-terminal element from t1 to t2; the name defaults to the type's code.
Element& place(Circuit& circuit, ElementKind kind, GridPos t1, GridPos t2, std::vector<std::string> params = {},
               std::string name = {});

// A three- or four-terminal element on one grid cell: t2 and t3 are the neighbours of t1.
Element& placeCell(Circuit& circuit, ElementKind kind, GridPos t1, GridPos t2, GridPos t3,
                   std::vector<std::string> params = {}, std::string name = {});

// Node words 1..terminalCount of component i (1-based), after numbering.
std::vector<int> componentNodes(const Circuit& circuit, int i);

class NetlistBuilder {
public:
    // Nodes as numbers with 0 for ground; nodeCount follows the highest node.
    NetlistBuilder& add(ComponentKind kind, std::string name, std::initializer_list<int> nodes,
                        std::initializer_list<double> values);
    // The kind of the lowest type with the name's first letter, as a circuit file reads it.
    NetlistBuilder& add(std::string name, std::initializer_list<int> nodes, std::initializer_list<double> values);
    const Netlist& netlist() const { return netlist_; }

private:
    Netlist netlist_;
};

// A circuit of every element kind or arrangement, each with a title fit for a test name.
struct ReferenceCircuit {
    const char* title;
    Netlist (*netlist)();
};
const std::vector<ReferenceCircuit>& referenceCircuits();

}  // namespace tirenka::test
