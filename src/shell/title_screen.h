#pragma once
#include "shell/context.h"

namespace tirenka {

// The start-up picture, with colour 9 pulsing until a button (or Enter or Space) is
// pressed. The press is left for the main loop.
void showTitleScreen(Context& ctx);

}  // namespace tirenka
