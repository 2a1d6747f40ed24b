/*
 * Draws the lower graph, continuous phase or group delay, once a sweep is done. The live curve and
 * every overlay are turned into columns and values. One scale is fitted to all of their values
 * together, so every curve shares the same levels, and the level lines and labels are added before
 * any curve. Overlays not marked overLive are added before the live curve and the others after it,
 * which sets their order in the shape list.
 */
#include "plot/lower_graph.h"

#include <algorithm>
#include <string>

#include "core/number_format.h"
#include "plot/lower_graph_scale.h"
#include "plot/plot_colours.h"

namespace tirenka {

namespace {

// A curve's points: its columns and their values, the phase followed from the first.
struct LowerCurve {
    std::vector<int> columns;
    std::vector<double> values;
    int colour = 0;
};

std::vector<double> columnValues(const Settings& s, const SweepColumns& table, const std::vector<int>& columns) {
    std::vector<double> values;
    for (int x : columns) {
        const SweepColumn& c = table[x];
        values.push_back(s.phaseGraph == PhaseGraph::groupDelay ? c.delay : c.phase);
    }
    // Only the continuous phase graph passes its values through continuousPhases; the delay values
    // are returned as read.
    if (s.phaseGraph == PhaseGraph::continuousPhase) return continuousPhases(values);
    return values;
}

// An overlay's columns among the given ones; a column without a point is left out and
// ends the segment before it.
LowerCurve overlayCurve(const Settings& s, const CurveOverlay& overlay, const std::vector<int>& columns) {
    LowerCurve curve{{}, {}, overlay.colour};
    for (int x : columns)
        if ((*overlay.table)[x].valid) curve.columns.push_back(x);
    curve.values = columnValues(s, *overlay.table, curve.columns);
    return curve;
}

// Each plot column's place among the given columns; -1 for the others.
std::vector<int> placesOf(const std::vector<int>& columns) {
    // Sized to Last + 1 so that any plot column up to Last can be looked up directly.
    std::vector<int> places(SweepColumns::Last + 1, -1);
    for (size_t i = 0; i < columns.size(); ++i) places[static_cast<size_t>(columns[i])] = static_cast<int>(i);
    return places;
}

void addCurve(PlotShapes& out, const PlotLayout& l, const LowerGraphScale& scale, const LowerCurve& curve,
              const std::vector<int>& places) {
    // The two edges are ordered first, because the clamp needs its low bound first.
    const int top = std::min(l.phaseTop, l.phaseBottom), bottom = std::max(l.phaseTop, l.phaseBottom);
    const auto row = [&](double v) { return std::clamp(scale.row(l, v), top, bottom); };
    const auto place = [&](int x) { return places[static_cast<size_t>(x)]; };
    for (size_t i = 1; i < curve.columns.size(); ++i) {
        const int a = curve.columns[i - 1], b = curve.columns[i];
        // A line joins only neighbouring sweep columns. If an overlay lacks 163 among 64, 163 and
        // 262, the places of 64 and 262 are 0 and 2, so no line spans the gap.
        if (place(b) != place(a) + 1) continue;
        out.push_back(PlotLine{a, row(curve.values[i - 1]), b, row(curve.values[i]), curve.colour, false,
                               CurveId::Phase});
    }
}

// "+180", "-405", "   0": whole degrees with their sign, as the plain phase graph writes them.
std::string degreesLabel(double degrees) {
    const long long whole = roundHalfAway(degrees);
    // 180 gives "+180", -45 gives " -45", and 0 gives "   0".
    std::string text = whole == 0 ? "0" : (whole > 0 ? "+" : "") + std::to_string(whole);
    if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
    return text;
}

void addLevels(PlotShapes& out, const PlotLayout& l, const LowerGraphScale& scale, bool delay,
               const PlotFonts& fonts) {
    for (double level : scale.levels) {
        const int row = scale.row(l, level);
        // Delay levels are written in scientific form at the gain labels' column; degrees are
        // written 30 pixels left of the axis.
        if (delay)
            out.push_back(PlotText{l.gainLabelX(), row - 3, formatScientific10(level), plotColour::Axis, fonts.labels});
        else
            out.push_back(PlotText{l.left - 30, row - 5, degreesLabel(level), plotColour::Axis, fonts.labels});
        out.push_back(PlotLine{l.left + 1, row, l.right, row, plotColour::Grid, true});
    }
    // The zero line is drawn only when zero lies strictly inside the scale.
    if (scale.bottom < 0 && 0 < scale.top)
        out.push_back(PlotLine{l.left, scale.row(l, 0), l.right, scale.row(l, 0), plotColour::Axis});
}

}  // namespace

// The plain phase graph is not drawn here.
bool lowerGraphAfterSweep(const Settings& s) { return s.showPhase && s.phaseGraph != PhaseGraph::phase; }

void addLowerGraph(PlotShapes& out, const PlotLayout& l, const Settings& s, const SweepColumns& table,
                   const std::vector<int>& columns, const PlotFonts& fonts, const std::vector<CurveOverlay>& overlays) {
    if (!lowerGraphAfterSweep(s) || columns.empty()) return;
    std::vector<LowerCurve> curves;
    for (const CurveOverlay& overlay : overlays)
        if (!overlay.overLive) curves.push_back(overlayCurve(s, overlay, columns));
    curves.push_back({columns, columnValues(s, table, columns), plotColour::Curve});
    for (const CurveOverlay& overlay : overlays)
        if (overlay.overLive) curves.push_back(overlayCurve(s, overlay, columns));
    std::vector<double> values;
    for (const LowerCurve& c : curves) values.insert(values.end(), c.values.begin(), c.values.end());
    const bool delay = s.phaseGraph == PhaseGraph::groupDelay;
    // The scale is fitted to the values of every curve at once, the overlays included.
    const LowerGraphScale scale = delay ? groupDelayScale(values) : continuousPhaseScale(values);
    addLevels(out, l, scale, delay, fonts);
    const std::vector<int> places = placesOf(columns);
    for (const LowerCurve& c : curves) addCurve(out, l, scale, c, places);
}

}  // namespace tirenka
