/*
 * Before an analysis run, an analysis node naming no existing node goes back to 1, the netlist is
 * rebuilt from the circuit, and the solver forgets.
 */
#include "program/analysis_preparation.h"

#include "analysis/analysis_setup.h"

namespace tirenka {

AnalysisNodeChange prepareNetlist(Context& ctx) {
    AnalysisNodeChange change = AnalysisNodeChange::Untouched;
    if (!analysisNodeExists(ctx.settings.analysisNode, ctx.circuit.nodeCount))
        change = resetAnalysisNode(ctx.settings);
    ctx.analysis.netlist = buildNetlist(ctx.circuit);
    ctx.analysis.solver.forget();
    return change;
}

}  // namespace tirenka
