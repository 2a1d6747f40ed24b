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
    draw([&](PlotShapes& out) { geometry_.frame(ctx_.state.fileName, ctx_.plot.landmarks, out); });
}

void PlotPainter::add(int x) {
    draw([&](PlotShapes& out) { geometry_.add(x, ctx_.plot.columns[x], out); });
}

void PlotPainter::finish(bool answered) {
    draw([&](PlotShapes& out) { geometry_.finish(answered, ctx_.plot.columns, ctx_.plot.landmarks, out); });
}

void PlotPainter::draw(const std::function<void(PlotShapes&)>& shapes) {
    drawn_.clear();
    shapes(drawn_);
    drawShapes(ctx_.painter, drawn_);
}

}  // namespace tirenka
