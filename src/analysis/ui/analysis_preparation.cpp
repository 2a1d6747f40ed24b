#include "analysis/ui/analysis_preparation.h"

#include <optional>

#include "analysis/node_numbering.h"
#include "analysis/number_format.h"
#include "shell/toolbar_controls.h"

namespace tirenka {

void numberCircuitNodes(Context& ctx) {
    const std::optional<NodeNumbering> numbering = numberNodes(ctx.circuit);
    if (!numbering) return;
    ctx.state.nodesNumbered = numbering->nodesNumbered;
    ctx.state.tooManyNodes = numbering->tooManyNodes;
}

void prepareNetlist(Context& ctx) {
    const long long node = roundHalfAway(ctx.settings.analysisNode);
    if (node < 1 || node > ctx.circuit.nodeCount) showAnalysisNode(ctx, -1);
    ctx.analysis.netlist = buildNetlist(ctx.circuit);
}

}  // namespace tirenka
