#include "plot/analyse_point.h"

#include "analysis/point_analysis.h"
#include "analysis/ui/analysis_messages.h"
#include "plot/plot_layout.h"

namespace tirenka {

bool analysePoint(Context& ctx, int x, double f) {
    SweepColumn& column = ctx.plot.columns[x];
    column.frequency = f;
    column.angular = angularFrequency(f, ctx.settings.frequencyUnit);
    AnalysisStore& a = ctx.analysis;
    const bool delay = ctx.settings.phaseGraph == PhaseGraph::groupDelay;
    const AnalysisOutcome outcome =
        solveChosen(a.solver, a.netlist, ctx.settings, f, a.response, delay ? &column.delay : nullptr);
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

double plotColumnFrequency(const Settings& settings, int x) {
    return columnFrequency(PlotLayout{}, x, PlotRanges::of(settings), settings.frequencyAxis == AxisScale::linear);
}

bool columnCurrent(const Context& ctx, int x) {
    const double f = plotColumnFrequency(ctx.settings, x);
    return ctx.plot.columns.answers(x, angularFrequency(f, ctx.settings.frequencyUnit));
}

bool obtainColumn(Context& ctx, int x) {
    return columnCurrent(ctx, x) || analysePoint(ctx, x, plotColumnFrequency(ctx.settings, x));
}

}  // namespace tirenka
