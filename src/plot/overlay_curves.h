#pragma once
// The curves drawn beside the live one: the held curves under it, the stepped value's
// over it, each solved on the plot's columns from a netlist of its own.
#include <vector>

#include "plot/lower_graph.h"
#include "program/context.h"

namespace tirenka {

// The step's component is in the circuit and takes each of its values without its nodes
// changing.
bool stepApplies(const Circuit& circuit, const SteppedValue& step);

// The columns of the plot the curve's table does not hold for the settings as they are,
// solved from its netlist; a point without an answer leaves its column without one.
void solveOverlay(OverlayCurve& curve, const Settings& settings);

// The stepped value's curves made again from the live netlist when the circuit or the
// step changed since they were made (for a component that no longer takes the values,
// none), then every held and stepped curve solved, and all of them in the order drawn.
// Precondition: `live` built for the circuit as it is.
std::vector<CurveOverlay> prepareOverlays(Context& ctx, const Netlist& live);

}  // namespace tirenka
