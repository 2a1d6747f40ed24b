#pragma once
#include "shell/context.h"

namespace tirenka {

// The whole main screen: credits strip, work-area frame, the four toolbar panels with
// every control, the five pairs back at zoom, include, hertz, decibel and logarithmic,
// and the work area's content.
void drawMainScreen(Context& ctx);

}  // namespace tirenka
