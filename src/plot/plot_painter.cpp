/*
 * Draws a sweep on the screen in stages through one PlotGeometry. Each stage builds its shapes
 * into drawn_ and draw paints them at once. begin comes first: it hides the pointer, drops the
 * cursor, and draws the frame and pole-zero marks. Overlays, columns, finish and legend follow.
 */
#include "plot/plot_painter.h"

#include "plot/plot_cursor.h"
#include "plot/pole_zero_marks.h"
#include "plot/shape_drawing.h"

namespace tirenka {

PlotPainter::PlotPainter(Context& ctx) : ctx_(ctx), geometry_(ctx.settings, PlotFonts::of(ctx.gfx)) {}

void PlotPainter::begin() {
    ctx_.gfx.hidePointer();
    dropCursor(ctx_);
    draw([&](PlotShapes& out) {
        geometry_.frame(ctx_.state.fileName, ctx_.plot.landmarks, out);
        addPoleZeroMarks(out, ctx_.analysis.netlist, geometry_.layout(), ctx_.settings);
    });
}

void PlotPainter::overlays(const std::vector<CurveOverlay>& overlays, bool overLive) {
    draw([&](PlotShapes& out) { geometry_.addOverlays(overlays, overLive, out); });
}

void PlotPainter::add(int x) {
    // The column is read from the context, so the sweep table must hold x before add is called.
    draw([&](PlotShapes& out) { geometry_.add(x, ctx_.plot.columns[x], out); });
}

void PlotPainter::finish(bool answered) {
    draw([&](PlotShapes& out) { geometry_.finish(answered, ctx_.plot.columns, ctx_.plot.landmarks, out); });
}

void PlotPainter::legend(const std::vector<LegendRow>& rows) {
    draw([&](PlotShapes& out) { addLegend(out, geometry_.layout(), rows, PlotFonts::of(ctx_.gfx)); });
}

void PlotPainter::draw(const std::function<void(PlotShapes&)>& shapes) {
    // Clearing first means each call paints only its own stage. The buffer itself is reused.
    drawn_.clear();
    shapes(drawn_);
    drawShapes(ctx_.painter, drawn_);
}

}  // namespace tirenka
