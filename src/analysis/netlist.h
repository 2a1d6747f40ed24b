#pragma once
// The analysis' own copy of the components: names, node numbers and values as reals,
// converted once per run and read at every frequency.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "circuit/circuit.h"
#include "circuit/element_kind.h"

namespace tirenka {

inline constexpr int16_t GroundNode = -1;

struct NetEntry {
    ComponentKind kind = ComponentKind::Resistor;  // selects the model; a fresh entry is an open (0) resistor
    std::string name;    // for messages and exports
    std::array<int16_t, 4> node{GroundNode, GroundNode, GroundNode, GroundNode};  // 1..nodeCount, or GroundNode
    std::array<double, 4> value{};  // parameters; a text that is no number gives 0
};

struct Netlist {
    std::vector<NetEntry> entries;  // one per component, in circuit order
    int nodeCount = 0;

    // Node voltages, then one branch current per entry that adds an unknown.
    int unknownCount() const;
};

// Voltage sources, controlled voltage sources and ideal op-amps (Rout = 0) carry their
// branch current as an unknown of its own.
bool addsUnknown(const NetEntry& entry);

// Voltage and current sources drive the circuit; controlled sources only pass a signal
// on. A source set to 0 still counts: it is there, and its value is the user's choice.
bool isIndependentSource(ComponentKind kind);
bool hasIndependentSource(const Netlist& netlist);

// Precondition: the circuit's nodes are numbered (no overflow).
Netlist buildNetlist(const Circuit& circuit);

}  // namespace tirenka
