/*
 * Draws the toolbar's picture buttons raised or pressed, with the pointer hidden; pressed moves
 * the contents one pixel right and down. Each drawing function waits for the buttons to be
 * released only after the pointer is shown again. showCurrentElement redraws the orientation
 * buttons first, so their captions and the icon's offset follow placeVertical, placeInvert and
 * placeReflect.
 */
#include "editor/editor_buttons.h"

#include "circuit/element_library.h"
#include "core/text_entries.h"
#include "editor/editor_input.h"
#include "editor/icon_drawing.h"
#include "program/context_texts.h"
#include "toolbar/toolbar.h"
#include "toolkit/panels.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

namespace {

constexpr int MirrorShift = 15;  // keeps a mirrored icon inside its button

ScreenPoint iconOffset(const EditorState& e) {
    // In vertical placement invert adds MirrorShift to x and reflect subtracts it from y;
    // horizontal placement swaps which flag moves which axis.
    if (e.placeVertical) return {e.placeInvert ? MirrorShift : 0, e.placeReflect ? -MirrorShift : 0};
    return {e.placeReflect ? MirrorShift : 0, e.placeInvert ? -MirrorShift : 0};
}

ScreenPoint corner(Control id) {
    const ScreenRect& a = toolbarControl(id).area;
    // The control area's first corner serves as the drawing origin.
    return {a.x1, a.y1};
}

void drawOrientationButtons(Context& ctx, bool twoTerminals) {
    Graphics& g = ctx.gfx;
    const EditorState& e = ctx.editor;
    drawCaptionControl(ctx, Control::Reflect, e.placeReflect);
    if (twoTerminals) {
        // The three captions are drawn white and off, then the colour goes back to black for later
        // captions.
        g.captionColour = colour::White;
        drawCaptionControl(ctx, Control::Vertical, false);
        drawCaptionControl(ctx, Control::Horizontal, false);
        drawCaptionControl(ctx, Control::Invert, false);
        g.captionColour = colour::Black;
    } else {
        const std::string vertical = controlCaption(ctx, Control::Vertical);
        const std::string horizontal = controlCaption(ctx, Control::Horizontal);
        const ScreenPoint v = corner(Control::Vertical), h = corner(Control::Horizontal);
        // placeVertical decides which of the pair is drawn as on.
        drawTogglePair(g, {vertical, v.x, v.y}, {horizontal, h.x, h.y}, e.placeVertical);
        drawCaptionControl(ctx, Control::Invert, e.placeInvert);
    }
}

}  // namespace

void drawEditorButton(Context& ctx, bool pressed) {
    {
        // The pointer is hidden only within this block; leaving it shows the pointer again before
        // releaseButtons waits.
        PointerHidden hidden(ctx.gfx);
        const int d = pressed ? 1 : 0;
        const ScreenPoint o = corner(Control::EditorButton);
        drawPanel(ctx.gfx, o.x, o.y, o.x + 30, o.y + 24, !pressed);  // wider than its hotspot: three icons
        platform::Painter& p = ctx.gfx.painter();
        drawIcon(p, o.x - 3 + d, o.y + 19 + d, ElementKind::Resistor);
        drawIcon(p, o.x + 6 + d, o.y + 19 + d, ElementKind::Inductor);
        drawIcon(p, o.x + 16 + d, o.y + 19 + d, ElementKind::Capacitor);
    }
    releaseButtons(ctx);
}

void drawAnalysisButton(Context& ctx, bool pressed) {
    {
        PointerHidden hidden(ctx.gfx);
        const ScreenRect& a = toolbarControl(Control::AnalysisButton).area;
        drawPanel(ctx.gfx, a.x1, a.y1, a.x2, a.y2, !pressed);
        platform::Painter& p = ctx.gfx.painter();
        // Raised, the lines keep the panel's last edge colour.
        if (pressed) p.setColor(colour::Black);
        // Pressed, the lines move one pixel with the panel's face.
        const int x = a.x1 + (pressed ? 1 : 0), y = a.y1 + (pressed ? 1 : 0);
        p.line(x + 4, y + 4, x + 14, y + 4);
        p.line(x + 14, y + 4, x + 19, y + 19);
    }
    releaseButtons(ctx);
}

void showCurrentElement(Context& ctx, ElementKind kind, bool pressed) {
    const EditorState& e = ctx.editor;
    const bool twoTerminals = elementType(kind).terminalCount == 2;
    drawOrientationButtons(ctx, twoTerminals);
    {
        PointerHidden hidden(ctx.gfx);
        const ScreenPoint offset = iconOffset(e);
        const int d = pressed ? 1 : 0;
        const ScreenRect& a = toolbarControl(Control::CurrentElement).area;
        drawPanel(ctx.gfx, a.x1, a.y1, a.x2, a.y2, !pressed);
        // The icon is placed by iconOffset and by d, and drawn in the editor's current
        // orientation.
        drawOrientedIcon(ctx.gfx.painter(), e, a.x1 + 4 + d + offset.x, a.y1 + 19 + d + offset.y, kind);
    }
    releaseButtons(ctx);
}

void drawRaisedEditorButton(Context& ctx) { drawEditorButton(ctx, false); }
void drawRaisedAnalysisButton(Context& ctx) { drawAnalysisButton(ctx, false); }
// Shows the editor's current type, raised.
void drawRaisedCurrentElement(Context& ctx) { showCurrentElement(ctx, ctx.editor.currentType, false); }

}  // namespace tirenka
