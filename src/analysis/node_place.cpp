/*
 * Finds where a node lies in the drawing and which node lies there afterwards. Both functions walk
 * the component terminals in the circuit's order. placeOfNode keeps each distinct position
 * carrying the node's word. nodeAtPlace returns the first in-range word met, trying the place's
 * positions in turn.
 */
#include "analysis/node_place.h"

#include <algorithm>

#include "circuit/element_library.h"

namespace tirenka {

namespace {

// Calls visit(position, node word) for every terminal of every component.
template <typename Visit>
void forEachComponentTerminal(const Circuit& circuit, Visit visit) {
    // Elements are numbered from 1. The cap keeps a componentCount larger than the element list
    // from reading past its end.
    const int components = std::min(circuit.componentCount, circuit.elementCount());
    for (int i = 1; i <= components; ++i) {
        const Element& e = circuit.element(i);
        for (size_t k = 0; k < elementType(e.type).terminalCount; ++k) visit(e.terminals[k], e.nodes[k]);
    }
}

}  // namespace

NodePlace placeOfNode(const Circuit& circuit, int node) {
    NodePlace place;
    forEachComponentTerminal(circuit, [&](GridPos at, int word) {
        // The find stores a position once even when several terminals share it, and the place
        // keeps the order in which terminals are met.
        if (word == node && std::find(place.begin(), place.end(), at) == place.end()) place.push_back(at);
    });
    return place;
}

std::optional<int> nodeAtPlace(const Circuit& circuit, const NodePlace& place) {
    for (GridPos at : place) {
        std::optional<int> found;
        forEachComponentTerminal(circuit, [&](GridPos p, int word) {
            // Ground and out-of-range words are skipped, so a position holding only such terminals
            // yields nothing and the next position is tried.
            if (!found && p == at && word >= 1 && word <= circuit.nodeCount) found = word;
        });
        if (found) return found;
    }
    return std::nullopt;
}

}  // namespace tirenka
