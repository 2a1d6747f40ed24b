#include "plot/analyse_point.h"

#include "analysis/point_analysis.h"
#include "analysis/ui/analysis_messages.h"

namespace tirenka {

bool analysePoint(Context& ctx, int x, double f) {
    SweepColumn& column = ctx.plot.columns[x];
    column.frequency = f;
    AnalysisStore& a = ctx.analysis;
    const AnalysisOutcome outcome =
        solvePoint(a.matrix, a.netlist, ctx.settings.analysisNode, f, ctx.settings.frequencyUnit, a.response);
    ctx.state.singularSystem = outcome.singularMatrix();
    // A column without an answer is not valid: neither the cursor nor a redraw from the
    // table may read values that were never computed for it.
    column.valid = outcome.solved();
    if (!outcome.solved()) {
        showAnalysisFailure(ctx.gfx, ctx.settings.language, outcome);
        return false;
    }
    column.module = a.response.module;
    column.phase = a.response.phase;
    return true;
}

}  // namespace tirenka
