/*
 * Draws the whole main screen from the current state in a fixed order: credits strip, work-area
 * frame, toolbar panels, every control, the setting pairs, and last the work area's schematic.
 * startMainScreen first returns the pairs to their start sides and then draws it all.
 */
#include "shell/main_screen.h"

#include "editor/schematic_drawing.h"
#include "shell/control_bindings.h"
#include "toolbar/setting_pairs.h"
#include "toolbar/toolbar.h"
#include "toolkit/panels.h"
#include "toolkit/pen_scope.h"

namespace tirenka {

namespace {

void drawCreditsStrip(Context& ctx) {
    platform::Painter& p = ctx.painter;
    // The pen scope sets vertical text for the strip's two lines.
    const PenScope pen(ctx.gfx, platform::TextDirection::Vertical);
    p.setColor(colour::LightRed);
    p.outTextXY(CreditsX, CreditsY, "Tirenka");
    p.outTextXY(CreditsX + 12, CreditsY, "2026");
}

void drawPanels(Context& ctx) {
    for (const ScreenRect& r : ToolbarPanels) drawPanel(ctx.gfx, r.x1, r.y1, r.x2, r.y2, true);
}

// Pair sides and orientation buttons are drawn with their pair and the current element.
void drawControls(Context& ctx) {
    // Every caption drawn below uses black.
    ctx.gfx.captionColour = colour::Black;
    for (const ToolbarControl& c : toolbarControls()) {
        if (c.face == Face::Caption) drawCaptionControl(ctx, c.id, false);
        // A control with a drawn face must have a draw handler bound, because the handler is
        // called here without a null check.
        if (c.face == Face::Drawn) controlBinding(c.id).draw(ctx);
    }
}

}  // namespace

void drawMainScreen(Context& ctx) {
    drawCreditsStrip(ctx);
    drawFrame(ctx.gfx, 0, 0, 639, 437, 3);
    drawPanels(ctx);
    drawControls(ctx);
    showSettingPairs(ctx);
    redrawSchematic(ctx);
}

void startMainScreen(Context& ctx) {
    chooseStartSides(ctx.settings);
    drawMainScreen(ctx);
}

}  // namespace tirenka
