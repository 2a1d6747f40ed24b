/*
 * Keeps at most one outline on the screen. drawOutline saves the pixels under the element's box,
 * draws the shape in the cursor colour and records the screen version. hidePlacingOutline puts the
 * saved pixels back only when the version is unchanged. outlineAtPointer sets the click points for
 * the pointer, then hides the outline or redraws it only when what would be placed has changed.
 */
#include "editor/placing_outline.h"

#include <algorithm>

#include "editor/click_match.h"
#include "editor/edit_operations.h"
#include "editor/editor_pointer.h"
#include "editor/grid_view.h"
#include "editor/schematic_drawing.h"

namespace tirenka {

namespace {

// A two-terminal icon reaches half a cell to either side of its line.
constexpr int IconReach = GridStep / 2;

struct Box {
    ScreenPoint low, high;
};

Box screenBox(const EditorState& editor, const Element& element) {
    Box box{gridToPixel(editor, element.terminals[0]), gridToPixel(editor, element.terminals[0])};
    for (GridPos t : element.terminals) {
        const ScreenPoint p = gridToPixel(editor, t);
        box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
        box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
    }
    // The box grows half a cell on every side: a horizontal two-terminal element from (48, 392) to
    // (64, 392) saves (40, 384) to (72, 400).
    return {{box.low.x - IconReach, box.low.y - IconReach}, {box.high.x + IconReach, box.high.y + IconReach}};
}

// Any drawing since the outline moved the screen version, and the saved pixels would then
// overwrite it.
bool untouched(const Context& ctx) { return ctx.editor.outline.screenVersion == ctx.screen.version(); }

void drawOutline(Context& ctx, const Element& element) {
    PlacingOutline& o = ctx.editor.outline;
    const Box box = screenBox(ctx.editor, element);
    // Saved before drawing; saving afterwards would capture the outline itself.
    o.under = ctx.gfx.painter().getImage(box.low.x, box.low.y, box.high.x, box.high.y);
    o.corner = box.low;
    o.drawn = element;
    drawElementShape(ctx, element, schematic::CursorColour);
    // Read after drawing, so the outline's own drawing counts as untouched.
    o.screenVersion = ctx.screen.version();
}

}  // namespace

void hidePlacingOutline(Context& ctx) {
    PlacingOutline& o = ctx.editor.outline;
    if (!o.drawn) return;
    if (untouched(ctx)) ctx.gfx.painter().putImage(o.corner.x, o.corner.y, o.under);
    // Cleared even when nothing was put back, so a stale image is never restored later.
    o.drawn.reset();
    o.under = {};
}

void outlineAtPointer(Context& ctx) {
    // The click points must match the pointer's cell and the size of what would be placed before
    // the search and elementToPlace run.
    setClickPoints(ctx, placingTerminalCount(ctx));
    if (ctx.settings.editAction == EditAction::remove || findFirstElementAtClick(ctx)) {
        hidePlacingOutline(ctx);
        return;
    }
    const Element element = elementToPlace(ctx);
    const PlacingOutline& o = ctx.editor.outline;
    // Same type and terminals on an untouched screen means the same outline, since the terminals
    // carry the orientation; nothing is redrawn.
    if (o.drawn && untouched(ctx) && o.drawn->type == element.type && o.drawn->terminals == element.terminals)
        return;
    hidePlacingOutline(ctx);
    drawOutline(ctx, element);
}

}  // namespace tirenka
