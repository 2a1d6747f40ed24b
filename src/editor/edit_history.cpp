#include "editor/edit_history.h"

#include <utility>

#include "editor/edit_tracking.h"
#include "editor/schematic_drawing.h"

namespace tirenka {

namespace {

using Steps = std::vector<std::vector<Element>>;

void push(Steps& steps, std::vector<Element> elements) {
    if (steps.size() >= EditHistoryDepth) steps.erase(steps.begin());
    steps.push_back(std::move(elements));
}

// Moves the circuit to `to`'s last entry, keeping the present one on `from`.
void travel(Context& ctx, Steps& to, Steps& from) {
    if (to.empty() || !ctx.state.editorMode) {
        ctx.gfx.refusalBeep();
        return;
    }
    push(from, ctx.circuit.elements());
    recordEdit(ctx, CircuitEdit::placed);  // before the numbers change: the node keeps its place
    // Assigned, not moved: the store keeps the room it reserved.
    ctx.circuit.elements().assign(to.back().begin(), to.back().end());
    to.pop_back();
    ctx.editor.copyPending = false;  // its source index may name another element now
    ctx.editor.nodeOverlayShown = false;
    redrawSchematic(ctx);
}

}  // namespace

void clearEditHistory(Context& ctx) {
    ctx.history.undo.clear();
    ctx.history.redo.clear();
}

void recordEditStep(Context& ctx, const std::vector<Element>& before) {
    if (before == ctx.circuit.elements()) return;
    push(ctx.history.undo, before);
    ctx.history.redo.clear();
}

void undoEdit(Context& ctx) { travel(ctx, ctx.history.undo, ctx.history.redo); }

void redoEdit(Context& ctx) { travel(ctx, ctx.history.redo, ctx.history.undo); }

}  // namespace tirenka
