#include "plot/plot_painter.h"

#include "plot/plot_cursor.h"
#include "plot/shape_drawing.h"

namespace tirenka {

namespace {

// The landmarks of the plotted range: those kept from the last plot when `kept` (a
// redraw that solves nothing), else found afresh. None when the range has none (the
// sweep says why).
void keepLandmarks(Context& ctx, bool kept) {
    std::optional<Landmarks>& landmarks = ctx.plot.landmarks;
    if (kept && landmarks) return;
    landmarks.reset();
    if (landmarkRangeUsable(ctx.settings))
        landmarks = findLandmarks(ctx.analysis.solver, ctx.analysis.netlist, ctx.settings).landmarks;
}

}  // namespace

PlotPainter::PlotPainter(Context& ctx) : ctx_(ctx), geometry_(ctx.settings, PlotFonts::of(ctx.gfx)) {}

void PlotPainter::begin(bool landmarksKept) {
    ctx_.gfx.hidePointer();
    dropCursor(ctx_);
    ctx_.state.editorMode = false;
    keepLandmarks(ctx_, landmarksKept);
    ctx_.plot.title = ctx_.state.fileName;
    drawShapes(ctx_.painter, geometry_.frame(ctx_.state.fileName, ctx_.plot.landmarks));
}

void PlotPainter::add(int x) { drawShapes(ctx_.painter, geometry_.add(x, ctx_.plot.columns[x])); }

void PlotPainter::finish(bool answered) {
    drawShapes(ctx_.painter, geometry_.finish(answered, ctx_.plot.columns, ctx_.plot.landmarks));
}

}  // namespace tirenka
