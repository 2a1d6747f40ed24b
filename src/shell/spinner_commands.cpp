/*
 * Handles presses on the analysis-node and resolution spinners and follows up on the value each
 * spinner leaves in the settings.
 */
#include "shell/spinner_commands.h"

#include "editor/node_overlay.h"
#include "program/node_following.h"
#include "toolbar/toolbar_spinners.h"

namespace tirenka {

void analysisNodeClicked(Context& ctx) {
    const double before = ctx.settings.analysisNode;
    showAnalysisNode(ctx, SpinnerMode::AnswerClick);
    // When the spinner leaves the node as it was, the follow-up and the node-number redraw are
    // skipped.
    if (ctx.settings.analysisNode == before) return;
    analysisNodeChosen(ctx);
    redrawNodeNumbers(ctx);
}

void resolutionClicked(Context& ctx) {
    // Results are invalidated before the spinner answers, even if its value ends up unchanged.
    ctx.state.resultsValid = false;
    showResolution(ctx, SpinnerMode::AnswerClick);
}

}  // namespace tirenka
