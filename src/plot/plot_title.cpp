/*
 * Builds the title text at the fixed name position, and when a plot is shown and the file name has
 * changed, it erases the old name, writes the new one, then stores it in the plot state.
 */
#include "plot/plot_title.h"

#include "plot/plot_colours.h"
#include "plot/plot_layout.h"
#include "plot/shape_drawing.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

PlotText plotNameText(std::string_view name, int colour, const PlotFonts& fonts) {
    return {plot_area::NameX, plot_area::NameY, std::string(name), colour, fonts.title};
}

void renamePlot(Context& ctx) {
    // In editor mode there is no plot to retitle, and an unchanged name needs no redraw.
    if (ctx.state.editorMode || ctx.plot.title == ctx.state.fileName) return;
    PointerHidden hidden(ctx.gfx);
    const PlotFonts fonts = PlotFonts::of(ctx.gfx);
    // The old name's own strokes in the background colour take exactly it away.
    drawShapes(ctx.painter, {plotNameText(ctx.plot.title, colour::Black, fonts),
                             plotNameText(ctx.state.fileName, plotColour::Axis, fonts)});
    // This is stored after drawing, so the next rename erases exactly this text.
    ctx.plot.title = ctx.state.fileName;
}

}  // namespace tirenka
