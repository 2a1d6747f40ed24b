#pragma once
// The box "Marcos" / "Landmarks" of the analysis dialog: the landmarks of the analysis
// node over F1..F2, one line each, in the form of the cursor readout; with a stepped
// value, one box for each of its values in turn, headed by the step.
#include <string>
#include <vector>

#include "program/context.h"

namespace tirenka {

// The box's script: the lines as items 1, 2, ..., at most as many as the screen holds.
std::string landmarksScript(const std::vector<std::string>& lines);

// Precondition: nodes numbered and netlist built. Computes the landmarks and shows them,
// or the message that says why there are none. Escape on a step's box leaves the steps
// after it unshown.
void showLandmarks(Context& ctx);

}  // namespace tirenka
