#pragma once
#include "program/context.h"

namespace tirenka {

// The start-up picture, with colour 9 pulsing until a button (or Enter or Space) is
// pressed or the window is asked to close. The press, or the close request, is left for
// the caller.
void showTitleScreen(Context& ctx);

}  // namespace tirenka
