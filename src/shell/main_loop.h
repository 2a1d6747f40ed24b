#pragma once
#include "program/context.h"
#include "shell/hotspots.h"

namespace tirenka {

// Polls the pointer and dispatches movements and presses until quitRequested.
void runMainLoop(Context& ctx, const Dispatch& dispatch = mainDispatch());

// The work area's pointer handler of the current mode, with the pointer hidden.
void handlePointer(Context& ctx, const Dispatch& dispatch = mainDispatch());

}  // namespace tirenka
