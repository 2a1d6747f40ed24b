/*
 * Sets the analysis run up: an analysis node that names no numbered node is reset, then the
 * netlist is rebuilt and the solver is told to forget.
 */
#include "analysis/ui/analysis_preparation.h"

#include "analysis/analysis_setup.h"
#include "shell/toolbar_spinners.h"

namespace tirenka {

void prepareNetlist(Context& ctx) {
    // The check comes first, so a reset node is already in place when the netlist is built from
    // the circuit.
    if (!analysisNodeExists(ctx.settings.analysisNode, ctx.circuit.nodeCount)) resetAnalysisNode(ctx);
    ctx.analysis.netlist = buildNetlist(ctx.circuit);
    ctx.analysis.solver.forget();
}

}  // namespace tirenka
