#pragma once
// The two spinners of the toolbar: the analysis node and the resolution.
#include "program/context.h"
#include "program/node_following.h"

namespace tirenka {

enum class SpinnerMode {
    Draw,         // shows the value as it stands, changing nothing
    AnswerClick,  // steps or types the value for a click at the pointer's x
};

void showAnalysisNode(Context& ctx, SpinnerMode mode);
void showResolution(Context& ctx, SpinnerMode mode);

void drawAnalysisNodeSpinner(Context& ctx);
void drawResolutionSpinner(Context& ctx);

// What a change of the analysis node shows: the spinner drawn again, after the "Nodes
// changed" notice when the node went back to 1 from another.
void showAnalysisNodeChange(Context& ctx, AnalysisNodeChange change);

// Numbers the nodes under a wait box saying `message` (a MessageTable entry), then shows
// what became of the analysis node once the box is closed.
void numberNodesWithWaitBox(Context& ctx, int message);

}  // namespace tirenka
