#pragma once
// The two spinners of the toolbar: the analysis node and the resolution.
#include "shell/context.h"

namespace tirenka {

enum class SpinnerMode {
    Draw,         // shows the value as it stands
    AnswerClick,  // steps or types the value for a click at the pointer's x
};

void showAnalysisNode(Context& ctx, SpinnerMode mode);
// Always invalidates the results.
void showResolution(Context& ctx, SpinnerMode mode);

// After the nodes changed: back to node 1, with the "Nodes changed" notice when it was
// elsewhere, then drawn.
void resetAnalysisNode(Context& ctx);

void drawAnalysisNodeSpinner(Context& ctx);
void drawResolutionSpinner(Context& ctx);
void analysisNodeClicked(Context& ctx);
void resolutionClicked(Context& ctx);

}  // namespace tirenka
