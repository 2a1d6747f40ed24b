#include "ladder_circuit.h"

#include <cmath>
#include <string>
#include <utility>

namespace tirenka::bench {

namespace {

NetEntry entry(ElementKind kind, std::string name, std::vector<int> nodes, std::vector<double> values) {
    NetEntry e;
    e.kind = kind;
    e.name = std::move(name);
    for (size_t k = 0; k < nodes.size(); ++k) e.node[k] = nodes[k] == 0 ? GroundNode : static_cast<int16_t>(nodes[k]);
    for (size_t k = 0; k < values.size(); ++k) e.value[k] = values[k];
    return e;
}

}  // namespace

Netlist ladderNetlist() {
    Netlist n;
    n.nodeCount = LadderNodes;
    n.entries.push_back(entry(ElementKind::VoltageSource, "V", {1, 0}, {1}));
    for (int k = 1; k < LadderNodes; ++k) {
        if (k % 6 == 0) {
            n.entries.push_back(entry(ElementKind::NpnTransistor, "Q", {k + 1, k, 0}, {100, 1e3, 1e-4, 1e-5}));
            n.entries.push_back(entry(ElementKind::Resistor, "R", {k + 1, 0}, {4.7e3}));
        } else if (k % 9 == 0) {
            n.entries.push_back(entry(ElementKind::Vcvs, "E", {k + 1, 0, k, 0}, {0.5}));
        } else {
            n.entries.push_back(entry(ElementKind::Resistor, "R", {k, k + 1}, {1e3}));
            n.entries.push_back(entry(ElementKind::Capacitor, "C", {k + 1, 0}, {1e-8}));
        }
    }
    return n;
}

std::vector<double> sweepFrequencies() {
    std::vector<double> f;
    for (int i = 0; i < SweepPoints; ++i)
        f.push_back(SweepStart * std::pow(SweepStop / SweepStart, static_cast<double>(i) / (SweepPoints - 1)));
    return f;
}

}  // namespace tirenka::bench
