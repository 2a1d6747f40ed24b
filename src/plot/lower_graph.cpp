#include "plot/lower_graph.h"

#include <string>

#include "core/number_format.h"
#include "plot/lower_graph_scale.h"
#include "plot/plot_colours.h"

namespace tirenka {

namespace {

std::vector<double> columnValues(const Settings& s, const SweepColumns& table, const std::vector<int>& columns) {
    std::vector<double> values;
    for (int x : columns) {
        const SweepColumn& c = table[x];
        values.push_back(s.phaseGraph == PhaseGraph::groupDelay ? c.delay : c.phase);
    }
    if (s.phaseGraph == PhaseGraph::continuousPhase) return continuousPhases(values);
    return values;
}

// "+180", "-405", "   0": whole degrees with their sign, as the plain phase graph writes them.
std::string degreesLabel(double degrees) {
    const long long whole = roundHalfAway(degrees);
    std::string text = whole == 0 ? "0" : (whole > 0 ? "+" : "") + std::to_string(whole);
    if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
    return text;
}

void addLevels(PlotShapes& out, const PlotLayout& l, const LowerGraphScale& scale, bool delay,
               const PlotFonts& fonts) {
    for (double level : scale.levels) {
        const int row = scale.row(l, level);
        if (delay)
            out.push_back(PlotText{l.gainLabelX(), row - 3, formatScientific10(level), plotColour::Axis, fonts.labels});
        else
            out.push_back(PlotText{l.left - 30, row - 5, degreesLabel(level), plotColour::Axis, fonts.labels});
        out.push_back(PlotLine{l.left + 1, row, l.right, row, plotColour::Grid, true});
    }
    if (scale.bottom < 0 && 0 < scale.top)
        out.push_back(PlotLine{l.left, scale.row(l, 0), l.right, scale.row(l, 0), plotColour::Axis});
}

}  // namespace

bool lowerGraphAfterSweep(const Settings& s) { return s.showPhase && s.phaseGraph != PhaseGraph::phase; }

void addLowerGraph(PlotShapes& out, const PlotLayout& l, const Settings& s, const SweepColumns& table,
                   const std::vector<int>& columns, const PlotFonts& fonts) {
    if (!lowerGraphAfterSweep(s) || columns.empty()) return;
    const std::vector<double> values = columnValues(s, table, columns);
    const bool delay = s.phaseGraph == PhaseGraph::groupDelay;
    const LowerGraphScale scale = delay ? groupDelayScale(values) : continuousPhaseScale(values);
    addLevels(out, l, scale, delay, fonts);
    for (size_t i = 1; i < columns.size(); ++i)
        out.push_back(PlotLine{columns[i - 1], scale.row(l, values[i - 1]), columns[i], scale.row(l, values[i]),
                               plotColour::Curve, false, CurveId::Phase});
}

}  // namespace tirenka
