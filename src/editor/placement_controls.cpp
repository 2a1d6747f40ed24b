/*
 * Flips the placement flags in the editor state and redraws the current-element button so that it
 * shows them. Ver, Hor and Inv are refused for two-terminal types; Ref applies to every type. The
 * wire-mode toggle flips the setting and redraws its caption.
 */
#include "editor/placement_controls.h"

#include "circuit/element_library.h"
#include "editor/editor_buttons.h"
#include "editor/schematic_drawing.h"
#include "toolbar/toolbar.h"

namespace tirenka {

namespace {

bool currentHasTwoTerminals(const Context& ctx) { return elementType(ctx.editor.currentType).terminalCount == 2; }

void showPlacement(Context& ctx) { showCurrentElement(ctx, ctx.editor.currentType, false); }

void setVertical(Context& ctx, bool vertical) {
    if (currentHasTwoTerminals(ctx)) return;
    // Both flags are written so that exactly one of Ver and Hor is set.
    ctx.editor.placeVertical = vertical;
    ctx.editor.placeHorizontal = !vertical;
    showPlacement(ctx);
}

}  // namespace

void selectVerticalPlacement(Context& ctx) { setVertical(ctx, true); }

void selectHorizontalPlacement(Context& ctx) { setVertical(ctx, false); }

void toggleInvertPlacement(Context& ctx) {
    if (currentHasTwoTerminals(ctx)) return;
    ctx.editor.placeInvert = !ctx.editor.placeInvert;
    showPlacement(ctx);
}

void toggleReflectPlacement(Context& ctx) {
    // No two-terminal check: a two-terminal element can be placed reflected.
    ctx.editor.placeReflect = !ctx.editor.placeReflect;
    showPlacement(ctx);
}

void editorButtonClicked(Context& ctx) {
    // Drawn pressed and then raised, so the button flashes.
    drawEditorButton(ctx, true);
    drawEditorButton(ctx, false);
    ctx.state.editorMode = true;
    // The redraw follows setting editor mode, so it draws the schematic the editor owns.
    redrawSchematic(ctx);
}

void toggleWireMode(Context& ctx) {
    ctx.settings.wireMode = !ctx.settings.wireMode;
    drawCaptionControl(ctx, Control::Wire, ctx.settings.wireMode);
}

}  // namespace tirenka
