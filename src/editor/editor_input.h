#pragma once
// Waiting for the release of the buttons inside the editor's handlers.
#include "program/context.h"

namespace tirenka {

// The shared pointer state learns of the release too: the main loop, which may run the
// work-area handler a second time for the same poll, then sees no press left to act on.
inline void releaseButtons(Context& ctx) {
    ctx.gfx.waitForRelease();
    ctx.pointer.buttons = 0;
}

}  // namespace tirenka
