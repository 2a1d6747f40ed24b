#include "plot/plot_painter.h"

#include <algorithm>

#include "analysis/decibels.h"
#include "plot/landmark_marks.h"
#include "plot/lower_graph.h"
#include "plot/plot_axes.h"
#include "plot/plot_colours.h"
#include "plot/plot_cursor.h"
#include "plot/plot_title.h"
#include "plot/pole_zero_marks.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

constexpr double RowLimit = 32766;

bool linearAxis(const Settings& s) { return s.frequencyAxis == AxisScale::linear; }

void drawEmptyPlot(Context& ctx, const PlotLayout& layout) {
    Graphics& g = ctx.gfx;
    platform::Painter& p = ctx.painter;
    g.hidePointer();
    dropCursor(ctx);
    ctx.state.editorMode = false;
    ctx.plot.poleZero.shown = false;
    p.setFillStyle(1, colour::Black);
    p.bar(plot_area::X1, plot_area::Y1, plot_area::X2, plot_area::Y2);
    if (ctx.settings.showPhase)
        drawPanel(g, plot_area::SeparatorX1, plot_area::SeparatorY1, plot_area::SeparatorX2, plot_area::SeparatorY2,
                  true);
    drawPlotAxes(g, layout, PlotRanges::of(ctx.settings), linearAxis(ctx.settings), ctx.settings.showPhase,
                 !lowerGraphAfterSweep(ctx.settings));
    drawPlotName(ctx);
    // The voltage is what the plot has always shown; anything else says what it is.
    if (ctx.settings.quantity != PlotQuantity::voltage)
        p.outTextXY(layout.left, plot_area::NameY, quantityLabel(QuantityChoice::of(ctx.settings)));
}

}  // namespace

PlotPainter::PlotPainter(Context& ctx)
    : ctx_(ctx),
      layout_(PlotLayout::forPhaseShown(ctx.settings.showPhase)),
      ranges_(PlotRanges::of(ctx.settings)),
      gain_(GainMapping::of(layout_, ranges_.aMax, ranges_.aMin)),
      phase_(PhaseMapping::of(layout_)) {}

void PlotPainter::begin(bool landmarksKept) {
    drawEmptyPlot(ctx_, layout_);
    // Under the curve and the half-power line, which stay whole on top of them.
    drawLandmarkMarks(ctx_, layout_, landmarksKept);
    drawPoleZeroMarks(ctx_, layout_);
}

PlotPainter::Point PlotPainter::pointAt(int x) const {
    const SweepColumn& c = ctx_.plot.columns[x];
    const double g = plottedGain(c.module, ctx_.settings.moduleUnit);
    return {x, g, gain_.row(g, -RowLimit, RowLimit), phase_.row(c.phase)};
}

int PlotPainter::clipToGraph(int row) const { return std::clamp(row, layout_.gainTop, layout_.gainBottom); }
bool PlotPainter::onClipRow(int row) const { return row == layout_.gainTop || row == layout_.gainBottom; }

// The segments from the previous point to this one; a gain segment with both ends
// clipped lies outside the graph and is not drawn.
void PlotPainter::add(int x) {
    Point point = pointAt(x);
    columns_.push_back(x);
    if (columns_.size() == 1) {
        point.gainRow = clipToGraph(point.gainRow);
        previous_ = point;
        extremes_ = {point.gain, point.gain};
        return;
    }
    extremes_.minimum = std::min(extremes_.minimum, point.gain);
    extremes_.maximum = std::max(extremes_.maximum, point.gain);
    platform::Painter& p = ctx_.painter;
    p.setColor(plotColour::Curve);
    if (ctx_.settings.showPhase && !lowerGraphAfterSweep(ctx_.settings))
        p.line(previous_.x, previous_.phaseRow, point.x, point.phaseRow);
    point.gainRow = clipToGraph(point.gainRow);
    if (!(onClipRow(previous_.gainRow) && onClipRow(point.gainRow)))
        p.line(previous_.x, previous_.gainRow, point.x, point.gainRow);
    previous_ = point;
}

// The columns only come near a sharp peak; where the landmarks found it between F1
// and the last column drawn, the maximum is that peak.
Extremes PlotPainter::withExactPeak(Extremes e) const {
    const std::optional<Landmarks>& l = ctx_.plot.landmarks;
    if (!l || columns_.empty()) return e;
    const double f = l->peak.frequency;
    if (f < ctx_.settings.initialFrequency || f > ctx_.plot.columns[columns_.back()].frequency) return e;
    e.maximum = std::max(e.maximum, plottedGain(l->peak.module, ctx_.settings.moduleUnit));
    return e;
}

void PlotPainter::finish(bool answered) {
    drawLowerGraph(ctx_, layout_, columns_);
    if (answered) drawMarks(ctx_.gfx, layout_, ranges_, ctx_.settings.moduleUnit, withExactPeak(extremes_));
}

}  // namespace tirenka
