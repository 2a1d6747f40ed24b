#pragma once
// Holding the live curve as a reference for the curves that follow, and letting the
// held curves go. Each changes the compare state only; the caller draws the plot again.
#include "program/context.h"

namespace tirenka {

// The live curve kept with its points, its netlist and the circuit it was solved for.
// False, holding nothing, unless a complete plot of the circuit as it is stands on the
// screen and fewer than three curves are held.
bool holdCurve(Context& ctx);

// False when no curve was held.
bool clearHeldCurves(Context& ctx);

}  // namespace tirenka
