/*
 * Computes the plot's shapes from one copy of the settings. The constructor derives the layout,
 * the ranges and the gain and phase mappings once, and frame lays down the empty plot. add is
 * called for each solved column in sweep order; it extends the live curve from the previous point
 * and tracks the gain extremes. addOverlays draws the other curves, and finish draws the deferred
 * phase graph and the marks. finish passes the columns and overlays remembered by add and
 * addOverlays to the lower graph, so it must come after them.
 */
#include "plot/plot_geometry.h"

#include <algorithm>

#include "analysis/decibels.h"
#include "analysis/solver/quantity_solve.h"
#include "plot/analyse_point.h"
#include "plot/landmark_marks.h"
#include "plot/lower_graph.h"
#include "plot/plot_axes.h"
#include "plot/plot_colours.h"
#include "plot/plot_title.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

// Bounds given to the gain mapping, so an extreme gain still maps to a bounded row before
// clipping.
constexpr double RowLimit = 32766;

bool linearAxis(const Settings& s) { return s.frequencyAxis == AxisScale::linear; }

void addSeparator(PlotShapes& out) {
    using namespace plot_area;
    const PanelLook look = panelLook(SeparatorX1, SeparatorY1, SeparatorX2, SeparatorY2, true);
    out.push_back(PlotBar{SeparatorX1, SeparatorY1, SeparatorX2, SeparatorY2, look.face});
    for (const PanelEdge& e : look.edges) out.push_back(PlotLine{e.x1, e.y1, e.x2, e.y2, e.colour});
}

}  // namespace

PlotGeometry::PlotGeometry(const Settings& settings, const PlotFonts& fonts)
    : settings_(settings),
      fonts_(fonts),
      layout_(PlotLayout::forPhaseShown(settings.showPhase)),
      ranges_(PlotRanges::of(settings)),
      gain_(GainMapping::of(layout_, ranges_.aMax, ranges_.aMin)),
      phase_(PhaseMapping::of(layout_)) {}

void PlotGeometry::frame(std::string_view name, const std::optional<Landmarks>& landmarks, PlotShapes& out) const {
    out.push_back(PlotBar{plot_area::X1, plot_area::Y1, plot_area::X2, plot_area::Y2, colour::Black});
    if (settings_.showPhase) addSeparator(out);
    // Level lines are added now only when the phase graph's scale is fixed; otherwise the lower
    // graph adds its own after the sweep.
    addPlotAxes(out, layout_, ranges_, linearAxis(settings_), settings_.showPhase, !lowerGraphAfterSweep(settings_),
                fonts_);
    out.push_back(plotNameText(name, plotColour::Axis, fonts_));
    // The voltage is what the plot has always shown; anything else says what it is.
    if (settings_.quantity != PlotQuantity::voltage)
        out.push_back(PlotText{layout_.left, plot_area::NameY, quantityLabel(QuantityChoice::of(settings_)),
                               plotColour::Axis, fonts_.title});
    // Under the curve and the half-power line, which stay whole on top of them.
    if (landmarks) addLandmarkMarks(out, *landmarks, layout_, settings_);
}

PlotGeometry::Point PlotGeometry::pointAt(int x, const SweepColumn& c) const {
    const double g = plottedGain(c.module, settings_.moduleUnit);
    // The gain row is clipped to the graph's top or bottom, so a point off the scale joins the
    // curve along that edge; the phase row comes from the fixed phase mapping.
    return {x, g, clipToGraph(gain_.row(g, -RowLimit, RowLimit)), phase_.row(c.phase)};
}

int PlotGeometry::clipToGraph(int row) const { return std::clamp(row, layout_.gainTop, layout_.gainBottom); }
bool PlotGeometry::onClipRow(int row) const { return row == layout_.gainTop || row == layout_.gainBottom; }

// A gain segment with both ends clipped lies outside the graph and is not drawn.
void PlotGeometry::addSegments(const Point& from, const Point& to, int colour, PlotShapes& out) const {
    // When the lower graph waits for the sweep, no phase segment is added here; finish draws that
    // curve whole.
    if (settings_.showPhase && !lowerGraphAfterSweep(settings_))
        out.push_back(PlotLine{from.x, from.phaseRow, to.x, to.phaseRow, colour, false, CurveId::Phase});
    if (!(onClipRow(from.gainRow) && onClipRow(to.gainRow)))
        out.push_back(PlotLine{from.x, from.gainRow, to.x, to.gainRow, colour, false, CurveId::Gain});
}

void PlotGeometry::add(int x, const SweepColumn& column, PlotShapes& out) {
    const Point point = pointAt(x, column);
    columns_.push_back(x);
    // The first column only starts the curve and sets both extremes; each later one adds the
    // segment from the previous point.
    if (columns_.size() == 1) {
        extremes_ = {point.gain, point.gain};
    } else {
        extremes_.minimum = std::min(extremes_.minimum, point.gain);
        extremes_.maximum = std::max(extremes_.maximum, point.gain);
        addSegments(previous_, point, plotColour::Curve, out);
    }
    previous_ = point;
}

void PlotGeometry::addOverlays(const std::vector<CurveOverlay>& overlays, bool overLive, PlotShapes& out) {
    for (const CurveOverlay& o : overlays)
        if (o.overLive == overLive) addOverlay(o, out);
}

void PlotGeometry::addOverlay(const CurveOverlay& overlay, PlotShapes& out) {
    const SweepColumns& table = *overlay.table;
    std::optional<Point> previous;
    for (int x : plotSweepColumns(settings_)) {
        // A column without a point ends the current run, so the next valid column starts a new
        // piece instead of joining across the gap.
        if (!table[x].valid) {
            previous.reset();
            continue;
        }
        const Point point = pointAt(x, table[x]);
        if (previous) addSegments(*previous, point, overlay.colour, out);
        previous = point;
    }
    overlays_.push_back(overlay);
}

// The columns only come near a sharp peak; where the landmarks found it between F1
// and the last column drawn, the maximum is that peak.
Extremes PlotGeometry::withExactPeak(Extremes e, const SweepColumns& table,
                                     const std::optional<Landmarks>& landmarks) const {
    if (!landmarks || columns_.empty()) return e;
    const double f = landmarks->peak.frequency;
    // Example: a peak at 1 kHz, with F1 at 10 Hz and the last column drawn at 500 Hz, lies outside
    // the drawn stretch, so the maximum stays the columns' own.
    if (f < settings_.initialFrequency || f > table[columns_.back()].frequency) return e;
    e.maximum = std::max(e.maximum, plottedGain(landmarks->peak.module, settings_.moduleUnit));
    return e;
}

void PlotGeometry::finish(bool answered, const SweepColumns& table, const std::optional<Landmarks>& landmarks,
                          PlotShapes& out) const {
    addLowerGraph(out, layout_, settings_, table, columns_, fonts_, overlays_);
    if (answered)
        addMarks(out, layout_, ranges_, settings_.moduleUnit, withExactPeak(extremes_, table, landmarks), fonts_);
}

}  // namespace tirenka
