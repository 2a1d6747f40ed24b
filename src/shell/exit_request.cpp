#include "shell/exit_request.h"

namespace tirenka {

void closeWindow(Context& ctx) {
    // With unsaved changes the close waits for the exit confirmation, which comes with
    // the exit dialog; until then such a close is refused rather than losing the circuit.
    if (!ctx.state.circuitChanged) ctx.state.quitRequested = true;
}

}  // namespace tirenka
