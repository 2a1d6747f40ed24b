#include "circuit/ui/editor_pointer.h"

#include <algorithm>

#include "circuit/element_library.h"
#include "circuit/ui/edit_operations.h"
#include "circuit/ui/grid_view.h"
#include "circuit/ui/schematic_drawing.h"

namespace tirenka {

namespace {

int currentTerminalCount(const Context& ctx) { return elementType(ctx.editor.currentType).terminalCount; }

// Cursor pixels are grid points, which no element paints: erasing restores the grid.
void eraseCursor(Context& ctx) {
    const EditorState& e = ctx.editor;
    const int colour = ctx.settings.showGrid ? schematic::ElementColour : schematic::Background;
    platform::Painter& p = ctx.gfx.painter();
    const ScreenPoint shift = e.cursorVertical ? ScreenPoint{GridStep, 0} : ScreenPoint{0, -GridStep};
    for (const ScreenPoint& dot : {e.cursorB, e.cursorA}) p.putPixel(dot.x, dot.y, colour);
    for (const ScreenPoint& dot : {e.cursorA, e.cursorB}) p.putPixel(dot.x + shift.x, dot.y + shift.y, colour);
}

// Two dots at the ends of the cell edge a two-terminal click uses, four at the cell's
// corners for a larger element.
void drawCursor(Context& ctx, int terminalCount) {
    EditorState& e = ctx.editor;
    platform::Painter& p = ctx.gfx.painter();
    const GridPos at = pointerGridPos(e, ctx.pointer.x, ctx.pointer.y);
    const bool vertical = nearVerticalLine(ctx.pointer.x);
    e.clickPoints[0] = at;
    e.clickPoints[1] = gridOffset(at, vertical ? 256 : 1);
    e.cursorA = gridToPixel(e, at);
    e.cursorB = gridToPixel(e, e.clickPoints[1]);
    if (terminalCount > 2) {
        for (int corner : {vertical ? 1 : 256, 257}) {
            ScreenPoint dot = gridToPixel(e, gridOffset(at, corner));
            p.putPixel(dot.x, dot.y, schematic::CursorColour);
        }
    }
    if (vertical)
        e.cursorVertical = true;
    else if (terminalCount > 2)
        e.cursorVertical = false;
    p.putPixel(e.cursorA.x, e.cursorA.y, schematic::CursorColour);
    p.putPixel(e.cursorB.x, e.cursorB.y, schematic::CursorColour);
}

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
    const int k = placingTerminalCount(ctx);
    const bool inside = inPlacingArea(ctx, ctx.pointer.x, ctx.pointer.y);
    eraseCursor(ctx);
    if (!inside) return;
    drawCursor(ctx, k);
    if (ctx.pointer.buttons != 0) editorClick(ctx);
}

}  // namespace tirenka
