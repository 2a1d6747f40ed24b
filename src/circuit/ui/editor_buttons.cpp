/*
 * Draws the editor's toolbar buttons, raised or pressed: the editor button, the analysis button,
 * and the current-element panel with its orientation buttons. Each public drawer draws with the
 * pointer hidden and then calls releaseButtons.
 */
#include "circuit/ui/editor_buttons.h"

#include "circuit/element_library.h"
#include "circuit/ui/editor_input.h"
#include "circuit/ui/icon_drawing.h"
#include "shell/context_texts.h"
#include "core/text_entries.h"
#include "toolkit/panels.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

namespace {

constexpr int MirrorShift = 15;  // keeps a mirrored icon inside its button

// In vertical placement, invert shifts x by 15 and reflect shifts y by -15; horizontal placement
// swaps the two, so horizontal with reflect gives {15, 0}.
ScreenPoint iconOffset(const EditorState& e) {
    if (e.placeVertical) return {e.placeInvert ? MirrorShift : 0, e.placeReflect ? -MirrorShift : 0};
    return {e.placeReflect ? MirrorShift : 0, e.placeInvert ? -MirrorShift : 0};
}

void drawOrientationButtons(Context& ctx, bool twoTerminals) {
    Graphics& g = ctx.gfx;
    EditorState& e = ctx.editor;
    const std::string vertical = captionText(ctx, captionEntry::Vertical);
    const std::string horizontal = captionText(ctx, captionEntry::Horizontal);
    const std::string invert = captionText(ctx, captionEntry::Invert);
    drawCaptionButton(g, 494, 461, captionText(ctx, captionEntry::Reflect), e.placeReflect);
    // For two-terminal types, Vertical, Horizontal and Invert get white captions and never show
    // pressed; only Reflect shows its state.
    if (twoTerminals) {
        g.captionColour = colour::White;
        drawCaptionButton(g, 464, 461, vertical, false);
        drawCaptionButton(g, 464, 443, horizontal, false);
        drawCaptionButton(g, 494, 443, invert, false);
        // Restores black captions for the buttons drawn afterwards.
        g.captionColour = colour::Black;
    } else {
        drawTogglePair(g, {vertical, 464, 461}, {horizontal, 464, 443}, e.placeVertical, e.placeVertical,
                       e.placeHorizontal);
        drawCaptionButton(g, 494, 443, invert, e.placeInvert);
    }
}

}  // namespace

void drawEditorButton(Context& ctx, bool pressed) {
    {
        // The inner block limits the hidden pointer to the drawing, so it ends before
        // releaseButtons runs.
        PointerHidden hidden(ctx.gfx);
        // When pressed, the contents are drawn one pixel down and to the right, following the
        // panel.
        const int d = pressed ? 1 : 0;
        drawPanel(ctx.gfx, 429, 447, 459, 471, !pressed);
        platform::Painter& p = ctx.gfx.painter();
        drawIcon(p, 426 + d, 466 + d, 1);
        drawIcon(p, 435 + d, 466 + d, 2);
        drawIcon(p, 445 + d, 466 + d, 3);
    }
    releaseButtons(ctx);
}

void drawAnalysisButton(Context& ctx, bool pressed) {
    {
        PointerHidden hidden(ctx.gfx);
        drawPanel(ctx.gfx, 199, 447, 223, 471, !pressed);
        platform::Painter& p = ctx.gfx.painter();
        // Raised, the lines keep the panel's last edge colour.
        if (pressed) p.setColor(colour::Black);
        const int d = pressed ? 1 : 0;
        p.line(203 + d, 451 + d, 213 + d, 451 + d);
        p.line(213 + d, 451 + d, 218 + d, 466 + d);
    }
    releaseButtons(ctx);
}

void showCurrentElement(Context& ctx, int type, bool pressed) {
    EditorState& e = ctx.editor;
    const bool twoTerminals = elementType(type).terminalCount == 2;
    // Invert is cleared before the buttons are drawn, so it never stays on for a two-terminal
    // type.
    if (twoTerminals) e.placeInvert = false;
    drawOrientationButtons(ctx, twoTerminals);
    {
        PointerHidden hidden(ctx.gfx);
        // The mirror shift keeps a reflected or inverted icon inside the 24-pixel panel.
        const ScreenPoint offset = iconOffset(e);
        const int d = pressed ? 1 : 0;
        drawPanel(ctx.gfx, 400, 447, 424, 471, !pressed);
        drawOrientedIcon(ctx.gfx.painter(), e, 404 + d + offset.x, 466 + d + offset.y, type);
    }
    releaseButtons(ctx);
}

}  // namespace tirenka
