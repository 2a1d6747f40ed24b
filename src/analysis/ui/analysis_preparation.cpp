#include "analysis/ui/analysis_preparation.h"

#include <optional>

#include "analysis/node_numbering.h"
#include "files/analysis_setup.h"
#include "shell/toolbar_controls.h"

namespace tirenka {

void numberCircuitNodes(Context& ctx) {
    const std::optional<NodeNumbering> numbering = numberNodes(ctx.circuit);
    if (!numbering) return;
    ctx.state.nodesNumbered = numbering->nodesNumbered;
    ctx.state.tooManyNodes = numbering->tooManyNodes;
}

void prepareNetlist(Context& ctx) {
    if (!analysisNodeExists(ctx.settings.analysisNode, ctx.circuit.nodeCount)) showAnalysisNode(ctx, -1);
    ctx.analysis.netlist = buildNetlist(ctx.circuit);
}

}  // namespace tirenka
