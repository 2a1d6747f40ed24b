#pragma once
// Turns the drawing into electrical nodes: sorts the circuit by type, joins the nets
// of connected terminals and numbers the nodes that touch a component.
#include <optional>

#include "circuit/circuit.h"

namespace tirenka {

inline constexpr int MaxNodes = 38;

struct NodeNumbering {
    bool nodesNumbered = false;  // the components' node words hold node numbers
    bool tooManyNodes = false;   // a 39th node was met: no netlist may be built
};

// Rewrites the circuit's order, node words, componentCount and nodeCount. An empty
// circuit is left alone and gives nothing, so the caller's flags keep their values.
std::optional<NodeNumbering> numberNodes(Circuit& circuit);

// Components before connections, each in type order, so that the netlist can take the
// leading componentCount elements. An unstable exchange sort, whose order of equal types
// the netlist and the files keep.
void sortCircuitByType(Circuit& circuit);

}  // namespace tirenka
