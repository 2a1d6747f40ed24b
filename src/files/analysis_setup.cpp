/*
 * Prepares a circuit for analysis: numberedNetlist numbers its nodes into the program state and
 * builds the netlist, and the two node checks keep the analysis node within the numbered range.
 */
#include "files/analysis_setup.h"

#include "analysis/node_numbering.h"
#include "analysis/number_format.h"

namespace tirenka {

std::optional<Netlist> numberedNetlist(Circuit& circuit, ProgramState& state) {
    // Numbering leaves an empty Circuit alone, counts of an earlier circuit included.
    const std::optional<NodeNumbering> numbering = numberNodes(circuit);
    if (!numbering) return Netlist{};
    state.nodesNumbered = numbering->nodesNumbered;
    state.tooManyNodes = numbering->tooManyNodes;
    if (state.tooManyNodes) return std::nullopt;
    return buildNetlist(circuit);
}

bool analysisNodeExists(double analysisNode, int nodeCount) {
    // The node is rounded first, so 2.5 counts as node 3 and 0.4 as node 0, which is out of range.
    const long long node = roundHalfAway(analysisNode);
    return node >= 1 && node <= nodeCount;
}

bool resetAnalysisNodeIfGone(Settings& settings, int nodeCount) {
    // A node already at 1 reports no change, even when the circuit has no node at all.
    if (analysisNodeExists(settings.analysisNode, nodeCount) || settings.analysisNode == 1) return false;
    settings.analysisNode = 1;
    return true;
}

}  // namespace tirenka
