#pragma once
// The pole-zero view in the work area: the s-plane with x for each pole and o for each
// zero (a pole in the right half-plane in red, and "Unstable"), the list beside it with
// K and H(s), and under the plane the values of the root the cursor is on. Drawn from
// ctx.plot.poleZero, which it does not change.
#include "program/context.h"

namespace tirenka {

// The whole view; the work area then belongs to it (editorMode false).
void drawPoleZeroView(Context& ctx);

// Only the strip under the plane: the hovered root's values, or nothing.
void drawRootReadout(Context& ctx);

}  // namespace tirenka
