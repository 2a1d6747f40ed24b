/*
 * Draws a node-number box at each terminal of each visible component and finds the box under a
 * pixel. showNodeNumbers numbers the nodes behind a wait box, reports an overflow, then redraws
 * the schematic with the overlay on top. drawNodeNumbers sets nodeOverlayShown, which
 * redrawNodeNumbers and nodeLabelAt both check before doing anything. Drawing and hit-testing use
 * the same terminal walk and labelHalfWidth, so the boxes a click finds match the boxes drawn.
 */
#include "editor/node_overlay.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "circuit/element_library.h"
#include "core/text_entries.h"
#include "editor/grid_view.h"
#include "editor/schematic_drawing.h"
#include "program/context_texts.h"
#include "toolbar/toolbar.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/dialog_places.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"
#include "toolkit/pen_scope.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

namespace {

constexpr int BoxFill = colour::White;
constexpr int AnalysisNodeFill = colour::Yellow;
constexpr int GroundFill = colour::LightRed;

// The number stands centred in height on the terminal. Our font's digits start at the
// top of their text box, so writing them a fixed 6 rows above the terminal would leave
// them mostly outside the box.
void writeCentred(platform::Painter& p, int x, int y, const std::string& text) {
    p.setColor(colour::Black);
    p.outTextXY(x, y - p.textHeight(text) / 2, text);
}

// One digit gets a box 7 pixels wide (at.x - 3 .. at.x + 3); two or more digits get 13.
int labelHalfWidth(int node) { return node < 10 ? 3 : 6; }

void drawNodeLabel(Context& ctx, ScreenPoint at, int node) {
    platform::Painter& p = ctx.gfx.painter();
    const int w = labelHalfWidth(node);
    p.setColor(colour::White);
    if (node == ctx.settings.analysisNode) {
        p.setFillStyle(1, AnalysisNodeFill);
        p.fillEllipse(at.x, at.y, w + 1, 5);
        // The fill is set back to BoxFill, which drawOverSchematic set before the walk, so the
        // next box starts from the same state.
        p.setFillStyle(1, BoxFill);
    } else {
        p.setFillStyle(1, BoxFill);
        p.bar(at.x - w, at.y - 4, at.x + w, at.y + 4);
    }
    // The text starts one pixel inside the box's left edge.
    writeCentred(p, at.x - w + 1, at.y, std::to_string(node));
}

// Calls visit(screen point, node word) for each terminal of each visible component.
template <typename Visit>
void forEachShownTerminal(const Context& ctx, Visit visit) {
    // Only the first componentCount elements are visited, and never more than the circuit holds;
    // indices run from 1.
    const int components = std::min(ctx.circuit.componentCount, ctx.circuit.elementCount());
    for (int i = 1; i <= components; ++i) {
        const Element& element = ctx.circuit.element(i);
        if (!isElementVisible(ctx.editor, element)) continue;
        const int terminals = elementType(element.type).terminalCount;
        for (int j = 0; j < terminals; ++j)
            visit(gridToPixel(ctx.editor, element.terminals[static_cast<size_t>(j)]), element.nodes[static_cast<size_t>(j)]);
    }
}

void drawOverSchematic(Context& ctx) {
    PointerHidden hidden(ctx.gfx);
    // The schematic is drawn first, which also clears any earlier overlay; the numbers then go on
    // top in horizontal text.
    redrawSchematic(ctx);
    const PenScope pen(ctx.gfx, platform::TextDirection::Horizontal);
    ctx.gfx.painter().setFillStyle(1, BoxFill);
    drawNodeNumbers(ctx);
}

void drawGroundLabel(Context& ctx, ScreenPoint at) {
    platform::Painter& p = ctx.gfx.painter();
    p.setColor(colour::White);
    p.setFillStyle(1, GroundFill);
    // The ground box is as wide as a one-digit box but never matches in nodeLabelAt, which skips
    // node 0.
    p.bar(at.x - 3, at.y - 4, at.x + 3, at.y + 4);
    p.setFillStyle(1, BoxFill);
    writeCentred(p, at.x - 2, at.y, "G");
}

}  // namespace

void showNodeNumbers(Context& ctx) {
    // The button is clicked first, so it flashes even when nothing more happens.
    clickCaptionControl(ctx, Control::NodeNumbers);
    if (ctx.circuit.elementCount() == 0 || !ctx.state.editorMode) return;
    numberNodesWithWaitBox(ctx, messageEntry::NumberingNodes);
    // After an overflow the schematic is still redrawn, but drawNodeNumbers draws no numbers on
    // it.
    if (ctx.state.tooManyNodes)
        showMessage(ctx.gfx, MainDialogPlace.x, MainDialogPlace.y, labelText(ctx, labelEntry::Error), "01" + messageText(ctx, messageEntry::TooManyNodes),
                    true);
    drawOverSchematic(ctx);
}

void drawNodeNumbers(Context& ctx) {
    // Returns before setting the flag, so an overflow leaves nodeOverlayShown as it was.
    if (ctx.state.tooManyNodes) return;
    ctx.editor.nodeOverlayShown = true;
    PointerHidden hidden(ctx.gfx);
    forEachShownTerminal(ctx, [&](ScreenPoint at, int node) {
        // A negative node word gets no box.
        if (node > 0)
            drawNodeLabel(ctx, at, node);
        else if (node == 0)
            drawGroundLabel(ctx, at);
    });
}

void redrawNodeNumbers(Context& ctx) {
    if (ctx.editor.nodeOverlayShown && ctx.state.editorMode) drawOverSchematic(ctx);
}

std::optional<int> nodeLabelAt(const Context& ctx, int x, int y) {
    // The same conditions under which the overlay would be on the screen.
    if (!ctx.editor.nodeOverlayShown || !ctx.state.editorMode || ctx.state.tooManyNodes) return std::nullopt;
    std::optional<int> found;
    forEachShownTerminal(ctx, [&](ScreenPoint at, int node) {
        const int w = labelHalfWidth(node);
        // Where boxes overlap, the first terminal in element order wins. The ±4 rows match the
        // box's bar; the analysis node's ellipse is one pixel wider than this test.
        if (!found && node > 0 && std::abs(x - at.x) <= w && std::abs(y - at.y) <= 4) found = node;
    });
    return found;
}

}  // namespace tirenka
