#include "editor/editor_pointer.h"

#include <algorithm>

#include "circuit/element_library.h"
#include "editor/edit_operations.h"
#include "editor/grid_view.h"
#include "editor/placing_outline.h"

namespace tirenka {

namespace {

int currentTerminalCount(const Context& ctx) { return elementType(ctx.editor.currentType).terminalCount; }

}  // namespace

int placingTerminalCount(const Context& ctx) {
    if (auto source = pendingCopySource(ctx)) return elementType(ctx.circuit.element(*source).type).terminalCount;
    return ctx.settings.wireMode ? 2 : currentTerminalCount(ctx);
}

bool inPlacingArea(int terminalCount, int x, int y) {
    if (terminalCount > 2) return 20 < x && x < 620 && 25 < y && y < 425;
    return 15 < x && x < 627 && 20 < y && y < 425 && !(y < 25 && nearVerticalLine(x));
}

bool inPlacingArea(const Context& ctx, int x, int y) {
    // A copy of a larger element needs the smaller area too, so that it lands whole in
    // the visible window.
    return inPlacingArea(std::max(currentTerminalCount(ctx), placingTerminalCount(ctx)), x, y);
}

void editorPointerHandler(Context& ctx) {
    // A copy whose source is gone is no copy any more.
    if (ctx.editor.copyPending && !pendingCopySource(ctx)) ctx.editor.copyPending = false;
    if (!inPlacingArea(ctx, ctx.pointer.x, ctx.pointer.y)) {
        hidePlacingOutline(ctx);
        return;
    }
    if (ctx.pointer.buttons == 0) {
        outlineAtPointer(ctx);
        return;
    }
    // What the click places, drags or opens draws on a screen without the outline.
    hidePlacingOutline(ctx);
    editorClick(ctx);
}

}  // namespace tirenka
