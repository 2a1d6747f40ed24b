/*
 * Factors the quantity chosen in the settings, using the built netlist. A failed analysis, an
 * inexact result and an identically zero quantity each get their own message and leave the plot
 * state untouched. Only an exact result is stored, with the choice it was made for, and then drawn
 * as the pole-zero view.
 */
#include "analysis_views/pole_zero_command.h"

#include "analysis/poles/pole_zero_analysis.h"
#include "plot/analysis_messages.h"
#include "plot/pole_zero_view.h"

namespace tirenka {

void showPoleZeros(Context& ctx) {
    const Language language = ctx.settings.language;
    const QuantityChoice choice = QuantityChoice::of(ctx.settings);
    const PoleZeroAnalysis analysis = analysePoleZeros(ctx.analysis.netlist, choice);
    // Returning the void call ends the command after the failure message.
    if (!analysis.result) return showAnalysisFailure(ctx.gfx, language, analysis.outcome);
    switch (analysis.result->status) {
        case PoleZeroStatus::inexact: return showPoleZerosInexact(ctx.gfx, language);
        case PoleZeroStatus::identicallyZero: return showQuantityIsZero(ctx.gfx, language);
        case PoleZeroStatus::exact: break;
    }
    // The choice is kept with the result so the view matches the quantity that was factored, even
    // if the settings change later.
    ctx.plot.poleZero = {true, *analysis.result, choice, -1};
    ctx.state.editorMode = false;  // the work area is the view's from here on
    drawPoleZeroView(ctx);
}

}  // namespace tirenka
