#include "plot/plot_title.h"

#include "plot/plot_colours.h"
#include "plot/plot_layout.h"
#include "toolkit/pen_scope.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

namespace {

void writeName(Context& ctx, const std::string& name, int colour) {
    platform::Painter& p = ctx.painter;
    const PenScope pen(p);
    ctx.gfx.useDefaultTextStyle();
    p.setColor(colour);
    p.outTextXY(plot_area::NameX, plot_area::NameY, name);
}

}  // namespace

void drawPlotName(Context& ctx) {
    writeName(ctx, ctx.state.fileName, plotColour::Axis);
    ctx.plot.title = ctx.state.fileName;
}

void renamePlot(Context& ctx) {
    if (ctx.state.editorMode || ctx.plot.title == ctx.state.fileName) return;
    PointerHidden hidden(ctx.gfx);
    // The old name's own strokes in the background colour take exactly it away.
    writeName(ctx, ctx.plot.title, colour::Black);
    drawPlotName(ctx);
}

}  // namespace tirenka
