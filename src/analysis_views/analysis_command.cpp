#include "analysis_views/analysis_command.h"

#include <string>

#include "analysis/analysis_setup.h"
#include "analysis_views/analysis_dialog.h"
#include "editor/editor_buttons.h"
#include "plot/analysis_messages.h"
#include "plot/sweep_and_plot.h"
#include "program/node_following.h"
#include "toolbar/toolbar.h"
#include "toolbar/toolbar_spinners.h"

namespace tirenka {

namespace {

// A flag of too many nodes left by an earlier numbering is stale once the circuit has
// changed: it is believed only when numbering the circuit as it is now says it again.
bool tooManyNodes(Context& ctx) {
    if (!ctx.state.tooManyNodes || ctx.circuit.elementCount() == 0) return false;
    showAnalysisNodeChange(ctx, renumberNodes(ctx).node);
    return ctx.state.tooManyNodes;
}

}  // namespace

void analysisCommand(Context& ctx, bool runSweep) {
    if (tooManyNodes(ctx)) {
        showTooManyNodes(ctx.gfx, ctx.settings.language);
        return;
    }
    if (runSweep) {
        const bool plotted = sweepAndPlot(ctx);
        ctx.gfx.unlimitPointer();
        if (plotted) ctx.state.resultsValid = true;
        return;
    }
    clickCaptionControl(ctx, Control::AnalysisDialog);
    runAnalysisDialog(ctx);
}

void analysisButtonClicked(Context& ctx) {
    drawAnalysisButton(ctx, true);
    drawAnalysisButton(ctx, false);
    analysisCommand(ctx, true);
}

void analysisButtonUnattended(Context& ctx) {
    drawAnalysisButton(ctx, true);
    drawAnalysisButton(ctx, false);
    if (ctx.state.tooManyNodes && ctx.circuit.elementCount() > 0) return;
    if (sweepAndPlot(ctx, PlotAttendance{})) ctx.state.resultsValid = true;
}

void analysisDialogClicked(Context& ctx) { analysisCommand(ctx, false); }

}  // namespace tirenka
