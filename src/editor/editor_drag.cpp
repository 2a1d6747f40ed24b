#include "editor/editor_drag.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "circuit/element_kind.h"
#include "circuit/element_library.h"
#include "editor/click_match.h"
#include "editor/edit_tracking.h"
#include "editor/editor_input.h"
#include "editor/editor_pointer.h"
#include "editor/grid_view.h"
#include "editor/schematic_drawing.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

namespace {

constexpr int GridSize = 128;

struct GridShift {
    int columns = 0;
    int rows = 0;
    bool operator==(const GridShift&) const = default;
};

struct FollowResult {
    GridShift shift;
    bool moved = false;  // the pointer left the starting cell at some time
    bool dropped = false;
};

using Preview = std::function<std::vector<Element>(GridShift)>;

GridShift shiftTo(const Context& ctx, GridPos from, const PointerReading& at) {
    const GridPos p = pointerGridPos(ctx.editor, at.x, at.y);
    return {gridColumn(p) - gridColumn(from), gridRow(p) - gridRow(from)};
}

void showPreview(Context& ctx, const std::vector<Element>& shapes) {
    redrawSchematic(ctx);
    for (const Element& e : shapes) drawElementShape(ctx, e, schematic::CursorColour);
}

// A press becomes a drag once the pointer has gone a whole cell from it: a slip of a
// pixel across a grid line keeps the click the user meant.
bool leftThePress(const PointerReading& r, ScreenPoint press) {
    return std::abs(r.x - press.x) >= GridStep || std::abs(r.y - press.y) >= GridStep;
}

bool ends(Follow follow, const PointerReading& r) {
    if (follow == Follow::held) return r.buttons == 0;
    return r.buttons != 0 || r.escape;
}

// A held button's release is judged where the last held poll saw the pointer: a
// keyboard Enter releases at the next poll, which may also carry an arrow key's move.
FollowResult follow(Context& ctx, GridPos from, Follow how, const Preview& preview) {
    const ScreenPoint press{ctx.pointer.x, ctx.pointer.y};
    FollowResult result;
    result.moved = how == Follow::carried;
    if (how == Follow::carried) {
        ctx.gfx.waitForRelease();  // the press that chose it
        PointerHidden hidden(ctx.gfx);
        showPreview(ctx, preview({}));
    }
    for (PointerReading r = ctx.gfx.pollPointer(); !ends(how, r); r = ctx.gfx.pollPointer()) {
        if (!result.moved && !leftThePress(r, press)) continue;
        const GridShift shift = shiftTo(ctx, from, r);
        if (result.moved && shift == result.shift) continue;
        result.shift = shift;
        result.moved = true;
        PointerHidden hidden(ctx.gfx);
        showPreview(ctx, preview(shift));
    }
    const PointerReading& last = ctx.gfx.lastPointer();
    if (how == Follow::carried) result.shift = shiftTo(ctx, from, last);
    result.dropped = how == Follow::held || (last.buttons == 1 && !last.escape);
    if (result.moved) redrawSchematic(ctx);
    return result;
}

bool shiftedPos(GridPos p, GridShift s, GridPos& out) {
    const int column = gridColumn(p) + s.columns, row = gridRow(p) + s.rows;
    if (column < 0 || column >= GridSize || row < 0 || row >= GridSize) return false;
    out = makeGridPos(column, row);
    return true;
}

Element shifted(Element element, GridShift s, bool& inside) {
    inside = true;
    for (GridPos& t : element.terminals) inside = shiftedPos(t, s, t) && inside;
    return element;
}

// Where a click would place the element: a two-terminal one's edge, a larger one's cell.
std::array<GridPos, 4> clickPointsOf(const Element& e) {
    if (elementType(e.type).terminalCount == 2) return {e.terminals[0], e.terminals[1], 0, 0};
    return e.terminals;
}

GridPos lowestCorner(const Element& e, const std::array<GridPos, 4>& points) {
    const auto end = points.begin() + (elementType(e.type).terminalCount == 2 ? 2 : 4);
    return *std::min_element(points.begin(), end, signedLess);
}

// Whether some click in the placing area puts these click points down: a pixel of the
// cell at their lowest corner, on the side of the grid line that gives their direction.
bool clickCanPlace(const Context& ctx, const Element& e) {
    const std::array<GridPos, 4> points = clickPointsOf(e);
    const int count = elementType(e.type).terminalCount;
    const bool upright = count == 2 && gridColumn(points[0]) == gridColumn(points[1]);
    const ScreenPoint base = gridToPixel(ctx.editor, lowestCorner(e, points));
    for (int dy = 0; dy < GridStep; ++dy)
        for (int dx = 0; dx < GridStep; ++dx) {
            const int x = base.x + dx, y = base.y - dy;
            if ((count != 2 || nearVerticalLine(x) == upright) && inPlacingArea(count, x, y)) return true;
        }
    return false;
}

bool takenByAnother(const Context& ctx, const Element& element, int except) {
    const std::array<GridPos, 4> points = clickPointsOf(element);
    for (int j = 1; j <= ctx.circuit.elementCount(); ++j)
        if (j != except && elementMatchesClick(ctx.circuit.element(j), points)) return true;
    return false;
}

void moveBy(Context& ctx, int i, GridShift shift) {
    if (shift == GridShift{}) return;
    bool inside = false;
    const Element moved = shifted(ctx.circuit.element(i), shift, inside);
    if (!inside || !clickCanPlace(ctx, moved) || takenByAnother(ctx, moved, i)) return ctx.gfx.refusalBeep();
    ctx.circuit.element(i) = moved;
    recordEdit(ctx, CircuitEdit::placed);
    redrawSchematic(ctx);
}

Element wireAt(GridPos p, bool across) {
    Element wire = newElement(ElementKind::Wire);
    const GridPos q = gridOffset(p, across ? 1 : 256);
    wire.terminals = {p, q, p, q};
    return wire;
}

// The run's wires, each in a cell a click could place.
std::vector<Element> runWires(const Context& ctx, GridPos from, GridShift shift) {
    const bool across = std::abs(shift.columns) >= std::abs(shift.rows);
    const int length = across ? shift.columns : shift.rows;
    std::vector<Element> wires;
    for (int k = std::min(length, 0); k < std::max(length, 0); ++k) {
        GridPos p = 0, end = 0;
        const GridShift step = across ? GridShift{k, 0} : GridShift{0, k};
        const GridShift next = across ? GridShift{k + 1, 0} : GridShift{0, k + 1};
        if (!shiftedPos(from, step, p) || !shiftedPos(from, next, end)) continue;
        const Element wire = wireAt(p, across);
        if (clickCanPlace(ctx, wire)) wires.push_back(wire);
    }
    return wires;
}

void placeRun(Context& ctx, GridPos from, GridShift shift) {
    bool placed = false;
    for (const Element& wire : runWires(ctx, from, shift)) {
        if (takenByAnother(ctx, wire, 0)) continue;
        if (!ctx.circuit.append(wire)) break;
        placed = true;
    }
    if (!placed) return;
    recordEdit(ctx, CircuitEdit::placed);
    ctx.editor.nodeOverlayShown = false;
    redrawSchematic(ctx);
}

}  // namespace

bool dragElement(Context& ctx, int i, GridPos from, Follow how) {
    const Element original = ctx.circuit.element(i);
    const FollowResult r = follow(ctx, from, how, [&](GridShift s) {
        bool inside = false;
        return std::vector<Element>{shifted(original, s, inside)};
    });
    if (r.moved && r.dropped) moveBy(ctx, i, r.shift);
    return r.moved;
}

bool drawWireRun(Context& ctx, GridPos from, Follow how) {
    const FollowResult r = follow(ctx, from, how, [&](GridShift s) { return runWires(ctx, from, s); });
    if (r.moved && r.dropped) placeRun(ctx, from, r.shift);
    return r.moved;
}

}  // namespace tirenka
