#pragma once
#include "shell/context.h"

namespace tirenka {

enum class PairsShown {
    StartValues,  // the five pairs back at zoom, include, hertz, decibel and logarithmic
    AsSettings,   // the pairs as the settings stand (a loaded file's units)
};

// The whole main screen: credits strip, work-area frame, the four toolbar panels with
// every control and the pairs, and the work area's content.
void drawMainScreen(Context& ctx, PairsShown pairs = PairsShown::StartValues);

}  // namespace tirenka
