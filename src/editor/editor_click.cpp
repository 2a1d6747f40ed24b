/*
 * Handles a click in the work area. editorClick snapshots the elements, sends a left click to
 * leftClick and a right click to moveView, waits for release, and records one undo step if
 * anything changed. leftClick tries in turn a node number, delete mode, wire mode, an element
 * under the click (drag or dialog), a full store, and finally placing. setClickPoints runs before
 * any element is searched, since matching and placing both read the click points.
 */
#include <algorithm>

#include "core/text_entries.h"
#include "editor/click_match.h"
#include "editor/edit_history.h"
#include "editor/edit_operations.h"
#include "editor/editor_drag.h"
#include "editor/editor_input.h"
#include "editor/editor_pointer.h"
#include "editor/element_label.h"
#include "editor/grid_view.h"
#include "editor/node_overlay.h"
#include "editor/properties_dialog.h"
#include "editor/schematic_drawing.h"
#include "program/context_texts.h"
#include "program/node_following.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

constexpr unsigned LeftButton = 1;
constexpr unsigned RightButton = 2;

}  // namespace

void setClickPoints(Context& ctx, int terminalCount) {
    EditorState& e = ctx.editor;
    const GridPos p = pointerGridPos(e, ctx.pointer.x, ctx.pointer.y);
    auto& c = e.clickPoints;
    c[0] = p;
    // For two terminals c[1] is one offset from p, chosen by whether the pointer is near a
    // vertical grid line, and c[2], c[3] are zero so they never match an element.
    if (terminalCount <= 2) {
        c[1] = gridOffset(p, nearVerticalLine(ctx.pointer.x) ? 256 : 1);
        c[2] = c[3] = 0;
        return;
    }
    // 257 is the sum of the 1 and 256 given to c[1] and c[2], and placeVertical swaps which of
    // those goes where.
    c[3] = gridOffset(p, 257);
    c[1] = gridOffset(p, e.placeVertical ? 256 : 1);
    c[2] = gridOffset(p, e.placeVertical ? 1 : 256);
}

namespace {

void reportFullStore(Context& ctx) {
    // The buttons are released before the message box opens.
    releaseButtons(ctx);
    showMessage(ctx.gfx, ctx.pointer.x, ctx.pointer.y, labelText(ctx, labelEntry::Error),
                "01" + messageText(ctx, messageEntry::TooManyElements), true);
}

void placeAtClick(Context& ctx) {
    EditorState& e = ctx.editor;
    placeElement(ctx);  // turned by "Inv" and "Ref" as its outline showed
    // The new element is at index elementCount; every caller checks for a full store before
    // placing.
    if (ctx.settings.showElementNames) drawElementLabel(ctx, ctx.circuit.elementCount(), schematic::NameColour);
    // While a copy is pending, the user is asked whether to go on, and a no ends copying.
    if (e.copyPending)
        e.copyPending = askContinue(ctx.gfx, ctx.settings.language, ctx.pointer.x + 20, ctx.pointer.y + 20);
}

// A click places one wire, or opens the dialog of the element it finds, as in any mode;
// a drag draws a run.
void wirePress(Context& ctx) {
    const GridPos from = pointerGridPos(ctx.editor, ctx.pointer.x, ctx.pointer.y);
    // When the press became a drag, drawWireRun has already handled it, so none of the click cases
    // run.
    if (drawWireRun(ctx, from, Follow::held)) return;
    if (auto i = findFirstElementAtClick(ctx)) {
        editElement(ctx, *i);
        ctx.editor.clickHit = true;
    } else if (ctx.circuit.full()) {
        reportFullStore(ctx);
    } else {
        placeAtClick(ctx);
    }
}

// A click on a number of the node view probes that node: it becomes the analysis node.
void probeNode(Context& ctx, int node) {
    ctx.settings.analysisNode = node;
    analysisNodeChosen(ctx);
    showAnalysisNode(ctx, SpinnerMode::Draw);
    redrawNodeNumbers(ctx);
}

void leftClick(Context& ctx) {
    EditorState& e = ctx.editor;
    e.clickHit = false;
    if (auto node = nodeLabelAt(ctx, ctx.pointer.x, ctx.pointer.y)) {
        probeNode(ctx, *node);
        return;
    }
    setClickPoints(ctx, placingTerminalCount(ctx));
    if (ctx.settings.editAction == EditAction::remove) {
        deleteElementAtClick(ctx);
        return;
    }
    // A pending copy overrides wire mode and goes through the element search and placing below.
    if (ctx.settings.wireMode && !e.copyPending) {
        wirePress(ctx);
        return;
    }
    if (auto i = findFirstElementAtClick(ctx)) {
        // A click opens the element's dialog; a drag moves the element.
        if (!dragElement(ctx, *i, pointerGridPos(e, ctx.pointer.x, ctx.pointer.y), Follow::held)) editElement(ctx, *i);
        e.clickHit = true;
        return;
    }
    if (ctx.circuit.full()) {
        reportFullStore(ctx);
        return;
    }
    placeAtClick(ctx);
}

}  // namespace

void editorClick(Context& ctx) {
    const std::vector<Element> before = ctx.circuit.elements();
    // The buttons are compared exactly, so both buttons together do nothing but wait for release.
    if (ctx.pointer.buttons == LeftButton)
        leftClick(ctx);
    else if (ctx.pointer.buttons == RightButton)
        moveView(ctx);
    releaseButtons(ctx);
    // Comparing with the snapshot taken before the click makes a dialog's edits or a drag one
    // step, and an unchanged click records none.
    recordEditStep(ctx, before);
}

void moveView(Context& ctx) {
    EditorState& e = ctx.editor;
    const GridPos p = pointerGridPos(e, ctx.pointer.x, ctx.pointer.y);
    // The origin puts the pointer 20 columns and 13 rows in, clamped at 0 and at the far limit.
    // Column 100 gives origin 80, and 80 + 40 ≤ 128 keeps it; column 120 gives 100, which passes
    // 128, so MaxViewOriginX is used.
    e.viewOriginX = std::max(gridColumn(p) - 20, 0);
    if (e.viewOriginX + 40 > 128) e.viewOriginX = MaxViewOriginX;
    e.viewOriginY = std::max(gridRow(p) - 13, 0);
    if (e.viewOriginY + 27 > 128) e.viewOriginY = MaxViewOriginY;
    redrawSchematic(ctx);
}

}  // namespace tirenka
