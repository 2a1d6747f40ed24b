#pragma once
// The editor's handling of the pointer in the work area: the yellow outline of what a
// click would place follows it, and what a click there does.
#include "program/context.h"

namespace tirenka {

// The work-area handler while the editor owns it: moves the outline to the pointer and,
// when a button is down inside the placing area, handles the click.
void editorPointerHandler(Context& ctx);

// A left click deletes (delete mode), opens the dialog of the element under it, or
// places; a right click moves the view. Then waits for the release.
void editorClick(Context& ctx);

// Centres the view near the pointer's grid point, kept inside the grid, and redraws.
void moveView(Context& ctx);

// The click points of the pointer's cell: the cell edge of a two-terminal click (the
// left edge near a vertical line, else the bottom edge), or the four corners of the
// cell for a larger element.
void setClickPoints(Context& ctx, int terminalCount);

// Terminals of what a click would place: a copy's, a wire's, or the current type's.
int placingTerminalCount(const Context& ctx);

// Whether the pixel lies where a click places (and where the cursor is shown).
bool inPlacingArea(const Context& ctx, int x, int y);
// The same for an element of that many terminals.
bool inPlacingArea(int terminalCount, int x, int y);

}  // namespace tirenka
