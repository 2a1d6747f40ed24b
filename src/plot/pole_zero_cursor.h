#pragma once
// The cursor over the pole-zero view: over a root, the strip under the plane shows its
// values; away from every root, nothing.
#include "program/context.h"

namespace tirenka {

// The work area's pointer handler while the view owns it; called with the pointer hidden.
void poleZeroPointerHandler(Context& ctx);

}  // namespace tirenka
