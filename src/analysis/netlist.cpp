/*
 * Turns a numbered circuit into the analysis' netlist and answers questions about it. buildNetlist
 * walks the leading component elements and converts each through netEntry into a kind, a name,
 * node numbers and real values. unknownCount then sizes the system as nodeCount plus one branch
 * per entry that addsUnknown.
 */
#include "analysis/netlist.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/text_to_real.h"
#include "circuit/element_library.h"

namespace tirenka {

bool addsUnknown(const NetEntry& entry) {
    using enum ComponentKind;
    switch (entry.kind) {
        case VoltageSource:
        case Vcvs:
        case Ccvs: return true;
        // Only an op-amp whose second parameter is exactly 0 gets a branch current; any other
        // value, including one converted from text, does not.
        case OpAmp: return entry.value[1] == 0;
        case Resistor:
        case Inductor:
        case Capacitor:
        case Transformer:
        case Gyrator:
        case NpnTransistor:
        case PnpTransistor:
        case NMosfet:
        case PMosfet:
        case CurrentSource:
        case Vccs:
        case Cccs: return false;
    }
    // Reached only by a kind value outside the listed enumerators.
    return false;
}

bool isIndependentSource(ComponentKind kind) {
    using enum ComponentKind;
    switch (kind) {
        case VoltageSource:
        case CurrentSource: return true;
        case Resistor:
        case Inductor:
        case Capacitor:
        case Transformer:
        case Gyrator:
        case OpAmp:
        case NpnTransistor:
        case PnpTransistor:
        case NMosfet:
        case PMosfet:
        case Vcvs:
        case Vccs:
        case Ccvs:
        case Cccs: return false;
    }
    return false;
}

bool hasIndependentSource(const Netlist& netlist) {
    return std::any_of(netlist.entries.begin(), netlist.entries.end(),
                       [](const NetEntry& e) { return isIndependentSource(e.kind); });
}

int Netlist::unknownCount() const {
    // For example, 3 nodes with one voltage source and one Vcvs give 5 unknowns.
    return nodeCount + static_cast<int>(std::count_if(entries.begin(), entries.end(), addsUnknown));
}

namespace {

// None for a connection, which the numbering never leaves among the components.
std::optional<NetEntry> netEntry(const Element& element) {
    const ElementType& type = elementType(element.type);
    const std::optional<ComponentKind> kind = componentKind(type.kind);
    if (!kind) return std::nullopt;
    NetEntry entry;
    entry.kind = *kind;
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
    // Components are the first elements, read from index 1; the minimum keeps a componentCount
    // above elementCount from reading past the elements.
    const int count = std::min(circuit.componentCount, circuit.elementCount());
    netlist.entries.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i)
        if (std::optional<NetEntry> entry = netEntry(circuit.element(i))) netlist.entries.push_back(std::move(*entry));
    return netlist;
}

}  // namespace tirenka
