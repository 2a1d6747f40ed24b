#pragma once
// A press on one of the toolbar's spinners.
#include "program/context.h"

namespace tirenka {

// Steps or types the analysis node; a new node is the user's choice, shown on the node view.
void analysisNodeClicked(Context& ctx);
// Steps or types the resolution; the results are then out of date.
void resolutionClicked(Context& ctx);

}  // namespace tirenka
