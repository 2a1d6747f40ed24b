#include "analysis/netlist.h"

#include <algorithm>

#include "core/text_to_real.h"
#include "circuit/element_library.h"

namespace tirenka {

bool addsUnknown(const NetEntry& entry) {
    switch (entry.code()) {
        case 'V':
        case 'E': return true;
        case 'A': return entry.value[1] == 0;
        default: return false;
    }
}

int Netlist::unknownCount() const {
    return nodeCount + static_cast<int>(std::count_if(entries.begin(), entries.end(), addsUnknown));
}

namespace {

NetEntry netEntry(const Element& element) {
    const ElementType& type = elementType(element.type);
    NetEntry entry;
    entry.name = element.name.substr(0, ElementNameMax);
    for (size_t k = 0; k < type.terminalCount; ++k)
        entry.node[k] = element.nodes[k] == 0 ? GroundNode : element.nodes[k];
    for (size_t k = 0; k < type.paramCount; ++k) entry.value[k] = textToReal(element.params[k]).value;
    return entry;
}

}  // namespace

Netlist buildNetlist(const Circuit& circuit) {
    Netlist netlist;
    netlist.nodeCount = circuit.nodeCount;
    const int count = std::min(circuit.componentCount, circuit.elementCount());
    netlist.entries.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) netlist.entries.push_back(netEntry(circuit.element(i)));
    return netlist;
}

}  // namespace tirenka
