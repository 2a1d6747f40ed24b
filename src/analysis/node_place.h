#pragma once
// Where a node lies in the drawing: the grid positions of the component terminals on it.
// A place outlives a renumbering, so an edit can find the node again under its new number.
#include <optional>
#include <vector>

#include "circuit/circuit.h"

namespace tirenka {

using NodePlace = std::vector<GridPos>;

// The positions of the components' terminals whose node word is `node`; the circuit's
// node words must hold node numbers.
NodePlace placeOfNode(const Circuit& circuit, int node);

// The node now at the place: that of the first position still holding a component
// terminal on a node other than ground; nothing when none does. The words must hold
// node numbers.
std::optional<int> nodeAtPlace(const Circuit& circuit, const NodePlace& place);

}  // namespace tirenka
