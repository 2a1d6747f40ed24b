#pragma once
// The editor's handling of the pointer in the work area: the yellow placing cursor that
// follows it, and what a click there does.
#include "shell/context.h"

namespace tirenka {

// The work-area handler while the editor owns it: moves the cursor to the pointer and,
// when a button is down inside the placing area, handles the click.
void editorPointerHandler(Context& ctx);

// A left click deletes (delete mode), opens the dialog of the element under it, or
// places; a right click moves the view. Then waits for the release.
void editorClick(Context& ctx);

// Centres the view near the pointer's grid point, kept inside the grid, and redraws.
void moveView(Context& ctx);

// Terminals of what a click would place: a copy's, a wire's, or the current type's.
int placingTerminalCount(const Context& ctx);

// Whether the pixel lies where a click places (and where the cursor is shown).
bool inPlacingArea(const Context& ctx, int x, int y);
// The same for an element of that many terminals.
bool inPlacingArea(int terminalCount, int x, int y);

}  // namespace tirenka
