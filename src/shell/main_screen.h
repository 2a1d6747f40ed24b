#pragma once
#include "program/context.h"

namespace tirenka {

// The whole main screen as the state stands: credits strip, work-area frame, the four
// toolbar panels with every control and the pairs, and the work area's content.
void drawMainScreen(Context& ctx);

// The five pairs back at their start sides (zoom, include, hertz, decibel, logarithmic),
// then the whole main screen drawn.
void startMainScreen(Context& ctx);

}  // namespace tirenka
