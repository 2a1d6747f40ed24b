#pragma once
// The vertical cursor line that follows the pointer over the columns of the plot, and the
// readout it gives on a press.
#include "program/context.h"

namespace tirenka {

// The work area's pointer handler while the plot owns it. Reads the pointer state as
// last polled; called with the pointer hidden.
void plotPointerHandler(Context& ctx);

// Puts the screen under the cursor line back and lets go of it; the caller sets
// plotCursorAbsent.
void eraseCursor(Context& ctx);

// Before the plot is drawn again: the screen under the line is about to change, so what
// was saved of it must never come back.
void dropCursor(Context& ctx);

}  // namespace tirenka
