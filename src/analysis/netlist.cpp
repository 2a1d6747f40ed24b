#include "analysis/netlist.h"

#include <algorithm>

#include "core/text_to_real.h"
#include "circuit/element_library.h"

namespace tirenka {

bool addsUnknown(const NetEntry& entry) {
    using enum ElementKind;
    switch (entry.kind) {
        case VoltageSource:
        case Vcvs:
        case Ccvs: return true;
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
        case Ground:
        case Wire:
        case Diagonal:
        case Cross:
        case Jump1:
        case Jump2:
        case Jump3:
        case Jump4:
        case Jump5:
        case Jump6:
        case Jump7:
        case Jump8:
        case Jump9: break;  // connections: no entry of theirs is built
    }
    return false;
}

bool isIndependentSource(ElementKind kind) {
    using enum ElementKind;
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
        case Cccs:
        case Ground:
        case Wire:
        case Diagonal:
        case Cross:
        case Jump1:
        case Jump2:
        case Jump3:
        case Jump4:
        case Jump5:
        case Jump6:
        case Jump7:
        case Jump8:
        case Jump9: return false;
    }
    return false;
}

bool hasIndependentSource(const Netlist& netlist) {
    return std::any_of(netlist.entries.begin(), netlist.entries.end(),
                       [](const NetEntry& e) { return isIndependentSource(e.kind); });
}

int Netlist::unknownCount() const {
    return nodeCount + static_cast<int>(std::count_if(entries.begin(), entries.end(), addsUnknown));
}

namespace {

NetEntry netEntry(const Element& element) {
    const ElementType& type = elementType(element.type);
    NetEntry entry;
    entry.kind = type.kind;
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
