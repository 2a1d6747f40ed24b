#include "shell/main_screen.h"

#include <string>

#include "circuit/ui/editor_buttons.h"
#include "circuit/ui/schematic_drawing.h"
#include "shell/context_texts.h"
#include "shell/credits.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "shell/toolbar_controls.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

void drawCreditsStrip(Context& ctx) {
    platform::Painter& p = ctx.painter;
    p.setColor(colour::LightRed);
    ctx.gfx.useSmallFont(platform::TextDirection::Vertical);
    p.outTextXY(6, 441, "Tirenka");
    p.outTextXY(18, 441, "2026");
    ctx.gfx.useDefaultTextStyle();
}

void drawPanels(Context& ctx) {
    drawPanel(ctx.gfx, 35, 440, 229, 479, true);
    drawPanel(ctx.gfx, 239, 440, 354, 479, true);
    drawPanel(ctx.gfx, 364, 440, 554, 479, true);
    drawPanel(ctx.gfx, 564, 440, 630, 479, true);
}

void drawCaptionButtons(Context& ctx) {
    Graphics& g = ctx.gfx;
    g.captionColour = colour::Black;
    drawCaptionButton(g, 569, 443, captionText(ctx, captionEntry::End), false);
    drawCaptionButton(g, 569, 461, captionText(ctx, captionEntry::Setup), false);
    drawCaptionButton(g, 370, 443, captionText(ctx, captionEntry::Wire), false);  // raised whatever the wire mode
    drawCaptionButton(g, 369, 461, captionText(ctx, captionEntry::Nodes), false);  // the node-number overlay
    drawCaptionButton(g, 317, 452, " " + captionText(ctx, captionEntry::Ac) + " ", false);
    drawCaptionButton(g, 40, 452, "-", false);
    drawCaptionButton(g, 57, 443, "+", false);
    drawCaptionButton(g, 57, 461, "-", false);
    drawCaptionButton(g, 74, 452, "+", false);
}

}  // namespace

void drawMainScreen(Context& ctx) {
    drawCreditsStrip(ctx);
    drawFrame(ctx.gfx, 0, 0, 639, 437, 3);
    drawPanels(ctx);
    drawFilesButton(ctx.gfx, 600, 447, 24, false);
    drawCaptionButtons(ctx);
    showCurrentElement(ctx, ctx.editor.currentType, false);
    drawAnalysisButton(ctx, false);
    drawEditorButton(ctx, false);
    showResolution(ctx, 1);
    selectZoom(ctx);
    selectInclude(ctx);
    selectHertz(ctx);
    selectDecibel(ctx);
    selectLogarithmic(ctx);
    redrawSchematic(ctx);
}

}  // namespace tirenka
