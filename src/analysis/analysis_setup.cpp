/*
 * Prepares an analysis in a fixed order. It numbers the Circuit's nodes and copies the resulting
 * flags into ProgramState, then builds the netlist unless there are too many nodes. Next it puts
 * the analysis node back to 1 if that node is gone, and finally checks the chosen quantity's
 * reference node against the netlist. startSweep runs these steps in order and returns each result
 * for the caller to report.
 */
#include "analysis/analysis_setup.h"

#include "analysis/solver/quantity_solve.h"
#include "core/number_format.h"

namespace tirenka {

std::optional<NodeNumbering> numberCircuitNodes(Circuit& circuit, ProgramState& state) {
    const std::optional<NodeNumbering> numbering = numberNodes(circuit);
    if (!numbering) return std::nullopt;
    state.nodesNumbered = numbering->nodesNumbered;
    state.tooManyNodes = numbering->tooManyNodes;
    return numbering;
}

std::optional<Netlist> numberedNetlist(Circuit& circuit, ProgramState& state) {
    // Numbering leaves an empty Circuit alone, counts of an earlier circuit included.
    const std::optional<NodeNumbering> numbering = numberCircuitNodes(circuit, state);
    if (!numbering) return Netlist{};
    if (numbering->tooManyNodes) return std::nullopt;
    return buildNetlist(circuit);
}

bool analysisNodeExists(double analysisNode, int nodeCount) {
    // Rounding decides membership: 2.5 counts as node 3, and 0.4 counts as 0, which is no node.
    const long long node = roundHalfAway(analysisNode);
    return node >= 1 && node <= nodeCount;
}

bool resetAnalysisNodeIfGone(Settings& settings, int nodeCount) {
    // A setting that is already 1 is never reported as changed, even when the netlist has no nodes
    // at all.
    if (analysisNodeExists(settings.analysisNode, nodeCount) || settings.analysisNode == 1) return false;
    settings.analysisNode = 1;
    return true;
}

SweepStart startSweep(Circuit& circuit, Settings& settings, ProgramState& state) {
    SweepStart start;
    start.netlist = numberedNetlist(circuit, state);
    // With too many nodes the sweep stops here, so both flags stay false.
    if (!start.netlist) return start;
    start.nodesChanged = resetAnalysisNodeIfGone(settings, start.netlist->nodeCount);
    // The reference is checked after the reset, so it is tested against the analysis node as it
    // now stands.
    start.referenceMissing = !referenceUsable(QuantityChoice::of(settings), start.netlist->nodeCount);
    return start;
}

}  // namespace tirenka
