#include "shell/exit_request.h"

#include "shell/exit_dialog.h"

namespace tirenka {

void closeWindow(Context& ctx) {
    if (!ctx.state.circuitChanged) {
        ctx.state.quitRequested = true;
        return;
    }
    // Nothing is lost silently: the same notice and confirmation as "Back to DOS".
    ctx.gfx.hidePointer();
    confirmLeaving(ctx);
    ctx.gfx.waitForRelease();
    ctx.gfx.showPointer();
}

}  // namespace tirenka
