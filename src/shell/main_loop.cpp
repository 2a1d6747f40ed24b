#include "shell/main_loop.h"

namespace tirenka {

namespace {

void run(Handler handler, Context& ctx) {
    if (handler) handler(ctx);
}

void pollIntoState(Context& ctx) {
    PointerState& p = ctx.pointer;
    p.previousX = p.x;
    p.previousY = p.y;
    PointerReading reading = ctx.gfx.pollPointer();
    p.x = reading.x;
    p.y = reading.y;
    p.buttons = reading.buttons;
    p.key = reading.key;
}

void dispatchPress(Context& ctx, const Dispatch& dispatch) {
    ctx.gfx.hidePointer();
    int index = findHotspot(dispatch.hotspots, ctx.pointer.x, ctx.pointer.y);
    if (index >= 0) {
        run(dispatch.hotspots[index].handler, ctx);
        ctx.gfx.waitForRelease();
    }
    ctx.gfx.showPointer();
}

}  // namespace

void runMainLoop(Context& ctx, const Dispatch& dispatch) {
    ctx.gfx.showPointer();
    do {
        pollIntoState(ctx);
        const PointerState& p = ctx.pointer;
        if (p.x != p.previousX || p.y != p.previousY) handlePointer(ctx, dispatch);
        if (p.buttons != 0) dispatchPress(ctx, dispatch);
        if (p.key == key::Undo) run(dispatch.undo, ctx);
        if (p.key == key::Redo) run(dispatch.redo, ctx);
        if (ctx.gfx.backend().closeRequested()) {
            ctx.gfx.backend().clearCloseRequest();
            run(dispatch.closeRequested, ctx);
        }
    } while (!ctx.state.quitRequested);
}

void handlePointer(Context& ctx, const Dispatch& dispatch) {
    ctx.gfx.hidePointer();
    run(ctx.state.editorMode ? dispatch.editorPointer : dispatch.plotPointer, ctx);
    ctx.gfx.showPointer();
}

}  // namespace tirenka
