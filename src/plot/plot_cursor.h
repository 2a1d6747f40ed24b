#pragma once
// The vertical cursor line that follows the pointer over the columns of the plot, the
// readout it gives on a press, and the fixed second cursor it is compared with.
#include "program/context.h"

namespace tirenka {

// The work area's pointer handler while the plot owns it. Reads the pointer state as
// last polled; called with the pointer hidden. A right press (or Space) fixes the second
// cursor at the cursor's column, or takes it away when it stands there already.
void plotPointerHandler(Context& ctx);

// Puts the screen under the cursor line back and lets go of it; the caller sets
// plotCursorAbsent.
void eraseCursor(Context& ctx);

// Before the plot is drawn again: the screen under the lines is about to change, so what
// was saved of it must never come back. The second cursor keeps its column.
void dropCursor(Context& ctx);

// The moving cursor drawn where the pointer stands, as a movement draws it, without a
// readout (which would wait for the buttons and take the keys typed meanwhile).
void cursorAtPointer(Context& ctx);

// The second cursor moved to column x (65..615), or taken away (0), under the moving
// cursor, which stays on top.
void moveSecondCursor(Context& ctx, int x);

// The second cursor fixed at column x, or taken away when it stands there already.
void toggleSecondCursor(Context& ctx, int x);

// After the plot is drawn: the second cursor's line at its column, when it has one.
void showSecondCursor(Context& ctx);

}  // namespace tirenka
