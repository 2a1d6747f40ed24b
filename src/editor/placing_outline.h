#pragma once
// The yellow outline of the element a click would place, following the pointer over the
// grid, so that the cell, the orientation, "Inv" and "Ref" show before the click. It is
// drawn over the schematic and taken away by putting back the screen it covered; when
// anything else has drawn since, that screen is theirs and is left as it is.
#include "program/context.h"

namespace tirenka {

// Outlines what a click at the pointer would place: nothing in delete mode or where the
// click would find an element. Draws only when that changed.
void outlineAtPointer(Context& ctx);

// Takes the outline away; nothing when none is shown.
void hidePlacingOutline(Context& ctx);

}  // namespace tirenka
