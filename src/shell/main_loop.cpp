#include "shell/main_loop.h"

#include "editor/placing_outline.h"
#include "shell/window_title.h"

namespace tirenka {

namespace {

void run(Handler handler, Context& ctx) {
    if (handler) handler(ctx);
}

// Keys and a close request act wherever the pointer is: what they draw (a redrawn
// schematic, a dialog and the screen it puts back) must not keep the placing outline.
void runWithoutOutline(Handler handler, Context& ctx) {
    if (!handler) return;
    ctx.gfx.hidePointer();
    hidePlacingOutline(ctx);
    ctx.gfx.showPointer();
    handler(ctx);
}

void runHidden(Handler handler, Context& ctx) {
    ctx.gfx.hidePointer();
    run(handler, ctx);
    ctx.gfx.showPointer();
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
        // Every change of the file or of the circuit ends in a handler that returns here.
        pushWindowTitle(ctx);
        pollIntoState(ctx);
        const PointerState& p = ctx.pointer;
        if (p.x != p.previousX || p.y != p.previousY) handlePointer(ctx, dispatch);
        if (p.buttons != 0) dispatchPress(ctx, dispatch);
        if (ctx.editor.tuneRequested) run(dispatch.tune, ctx);
        if (p.key == key::Undo) runWithoutOutline(dispatch.undo, ctx);
        if (p.key == key::Redo) runWithoutOutline(dispatch.redo, ctx);
        if (p.key != 0 && !ctx.state.editorMode) runHidden(dispatch.plotKey, ctx);
        if (ctx.gfx.backend().closeRequested()) {
            ctx.gfx.backend().clearCloseRequest();
            runWithoutOutline(dispatch.closeRequested, ctx);
        }
    } while (!ctx.state.quitRequested);
}

void handlePointer(Context& ctx, const Dispatch& dispatch) {
    runHidden(ctx.state.editorMode ? dispatch.editorPointer : dispatch.plotPointer, ctx);
}

}  // namespace tirenka
