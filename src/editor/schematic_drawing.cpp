/*
 * Draws the schematic in the work area through the graphics painter, holding a PointerHidden for
 * each drawing step. drawElement looks up element i and passes it to drawElementShape, which
 * places the icon from its first terminal and from an orientation read off the terminals.
 * eraseElement paints an element out in the background colour. redrawSchematic clears the area and
 * then draws grid dots, names and elements, so icons drawn last cover any names they overlap.
 */
#include "editor/schematic_drawing.h"

#include <algorithm>

#include "circuit/element_library.h"
#include "editor/element_label.h"
#include "editor/grid_view.h"
#include "editor/icon_drawing.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

namespace {

constexpr int GridDotColumns = 40;  // the last one falls just off the screen

// The first flag, used below as vertical, holds when terminals 0 and 1 share a grid column; the
// other two hold when terminal 1 or terminal 2 comes before terminal 0 by signedLess.
IconOrientation orientationOf(const Element& element) {
    const auto& t = element.terminals;
    return {gridColumn(t[0]) == gridColumn(t[1]), signedLess(t[1], t[0]), signedLess(t[2], t[0])};
}

void drawGridDots(platform::Painter& p) {
    for (int i = 1; i <= GridDotColumns; ++i)
        for (int j = 1; j <= VisibleRows; ++j) p.putPixel(GridStep * i, GridStep * j + 8, schematic::ElementColour);
}

}  // namespace

void drawElement(Context& ctx, int i, int colour) { drawElementShape(ctx, ctx.circuit.element(i), colour); }

void drawElementShape(Context& ctx, const Element& element, int colour) {
    if (!isElementVisible(ctx.editor, element)) return;
    PointerHidden hidden(ctx.gfx);
    IconOrientation orientation = orientationOf(element);
    ScreenPoint origin = gridToPixel(ctx.editor, element.terminals[0]);
    // A two-terminal icon is centred on its line: its column 8 falls between the terminals.
    if (elementType(element.type).terminalCount == 2) {
        // Example: with terminal 0 at pixel (100, 60), a vertical icon starts at (92, 60) and a
        // horizontal one at (100, 68).
        if (orientation.vertical)
            origin.x -= 8;
        else
            origin.y += 8;
    }
    paintIcon(ctx.gfx.painter(), origin.x, origin.y, element.type, orientation, colour);
}

void eraseElement(Context& ctx, int i) {
    const Element& element = ctx.circuit.element(i);
    if (!isElementVisible(ctx.editor, element)) return;
    if (elementType(element.type).terminalCount == 2) {
        drawElement(ctx, i, schematic::Background);
        return;
    }
    PointerHidden hidden(ctx.gfx);
    const auto& t = element.terminals;
    // The cell is found from the terminal greatest by signedLess, stepped back one grid position;
    // the bar spans one GridStep each way from that corner.
    GridPos topRight = *std::max_element(t.begin(), t.end(), signedLess);
    ScreenPoint corner = gridToPixel(ctx.editor, gridOffset(topRight, -1));
    platform::Painter& p = ctx.gfx.painter();
    p.setFillStyle(1, schematic::Background);
    p.bar(corner.x, corner.y, corner.x + GridStep, corner.y + GridStep);
    for (int dx : {0, GridStep})
        for (int dy : {0, GridStep}) p.putPixel(corner.x + dx, corner.y + dy, schematic::ElementColour);
}

void redrawSchematic(Context& ctx) {
    if (!ctx.state.editorMode) return;
    ctx.editor.nodeOverlayShown = false;  // wiped with the rest
    PointerHidden hidden(ctx.gfx);
    platform::Painter& p = ctx.gfx.painter();
    p.setFillStyle(1, schematic::Background);
    p.bar(5, 5, 635, 433);
    if (ctx.settings.showGrid) drawGridDots(p);
    const int count = ctx.circuit.elementCount();
    if (ctx.settings.showElementNames) {
        for (int i = 1; i <= count; ++i)
            if (isElementVisible(ctx.editor, ctx.circuit.element(i))) drawElementLabel(ctx, i, schematic::NameColour);
    }
    // Every element is passed here, since drawElement itself skips those outside the visible
    // window.
    for (int i = 1; i <= count; ++i) drawElement(ctx, i, schematic::ElementColour);
}

}  // namespace tirenka
