/*
 * Builds the benchmark circuits from short part lists, each part a one-letter element code, its
 * node numbers with 0 for ground, and its values. The same ladder list becomes either a Netlist,
 * whose node numbers are used as given, or a drawn Circuit, whose terminals are grid places that
 * numbering must turn back into nodes. The mesh is built straight as a Netlist, and the sweep
 * frequencies are the plot's logarithmic columns.
 */
#include "ladder_circuit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "circuit/element_library.h"

namespace tirenka::bench {

namespace {

struct Part {
    char code;
    std::vector<int> nodes;  // 0 is ground
    std::vector<double> values;
};

// The ladder's parts in order: node k + 1 is met first in the part after node k.
std::vector<Part> ladderParts(int nodes) {
    std::vector<Part> parts{{'V', {1, 0}, {1}}};
    for (int k = 1; k < nodes; ++k) {
        // The test for 6 comes first, so a multiple of both goes to the transistor stage. With 38
        // nodes, k = 6, 12, 18, 24, 30 and 36 are transistor stages, 9 and 27 are
        // controlled-source stages, and the other 29 are RC sections.
        if (k % 6 == 0) {
            parts.push_back({'Q', {k + 1, k, 0}, {100, 1e3, 1e-4, 1e-5}});
            parts.push_back({'R', {k + 1, 0}, {4.7e3}});
        } else if (k % 9 == 0) {
            parts.push_back({'E', {k + 1, 0, k, 0}, {0.5}});
        } else {
            parts.push_back({'R', {k, k + 1}, {1e3}});
            parts.push_back({'C', {k + 1, 0}, {1e-8}});
        }
    }
    return parts;
}

ComponentKind kindOf(char code) { return *componentKind(*findTypeByCode(code)); }

NetEntry entry(const Part& part) {
    NetEntry e;
    e.kind = kindOf(part.code);
    e.name = std::string(1, part.code);
    for (size_t k = 0; k < part.nodes.size(); ++k)
        e.node[k] = part.nodes[k] == 0 ? GroundNode : static_cast<int16_t>(part.nodes[k]);
    for (size_t k = 0; k < part.values.size(); ++k) e.value[k] = part.values[k];
    return e;
}

Netlist netlistOf(const std::vector<Part>& parts, int nodes) {
    Netlist n;
    n.nodeCount = nodes;
    for (const Part& part : parts) n.entries.push_back(entry(part));
    return n;
}

// Every grounded terminal shares this one place, so numbering joins them into a single ground node
// with the ground element.
constexpr GridPos GroundPlace = makeGridPos(100, 100);

Element element(const Part& part, int index) {
    Element e = newElement(*findTypeByCode(part.code));
    // The index starts at 1 and differs for each part, so the names are distinct, such as "R2".
    e.name = std::string(1, part.code) + std::to_string(index);
    for (size_t k = 0; k < part.nodes.size(); ++k)
        e.terminals[k] = part.nodes[k] == 0 ? GroundPlace : ladderNodePlace(part.nodes[k]);
    for (size_t k = 0; k < part.values.size(); ++k) {
        char text[16];
        // Values are written as %g text, so 4.7e3 reads "4700" and 1e-8 reads "1e-08".
        std::snprintf(text, sizeof text, "%g", part.values[k]);
        e.params[k] = text;
    }
    return e;
}

}  // namespace

Netlist ladderNetlist(int nodes) { return netlistOf(ladderParts(nodes), nodes); }

Netlist meshNetlist(int nodes) {
    // The row width is the rounded square root, at least 1: 38 nodes give 6 per row, and 10 nodes
    // give 3.
    const int width = std::max(1, static_cast<int>(std::lround(std::sqrt(nodes))));
    std::vector<Part> parts{{'V', {1, 0}, {1}}};
    for (int i = 2; i <= nodes; ++i) {
        // A left resistor is added only when node i does not start a row. With width 6, i = 7 has
        // 6 % 6 == 0 and gets none, while i = 8 joins 7.
        if ((i - 1) % width != 0) parts.push_back({'R', {i - 1, i}, {1e3}});
        // Nodes after the first row also connect to the node one row above.
        if (i > width) parts.push_back({'R', {i - width, i}, {1e3}});
        parts.push_back({'C', {i, 0}, {1e-8}});
    }
    return netlistOf(parts, nodes);
}

// Each ladder node gets its own point on row 50, to the right of the ground place's column.
GridPos ladderNodePlace(int node) { return makeGridPos(10 + node, 50); }

Circuit ladderCircuit() {
    Circuit c;
    int index = 0;
    for (const Part& part : ladderParts(LadderNodes)) c.append(element(part, ++index));
    Element ground = newElement(*findTypeByCode('='));
    ground.terminals[0] = ground.terminals[1] = GroundPlace;
    c.append(ground);
    return c;
}

std::vector<double> sweepFrequencies() {
    std::vector<double> f;
    for (int i = 0; i < SweepPoints; ++i)
        f.push_back(SweepStart * std::pow(SweepStop / SweepStart, static_cast<double>(i) / (SweepPoints - 1)));
    return f;
}

}  // namespace tirenka::bench
