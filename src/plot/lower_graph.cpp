#include "plot/lower_graph.h"

#include <string>

#include "core/number_format.h"
#include "plot/lower_graph_scale.h"
#include "plot/plot_colours.h"
#include "toolkit/pen_scope.h"

namespace tirenka {

namespace {

std::vector<double> columnValues(const Context& ctx, const std::vector<int>& columns) {
    std::vector<double> values;
    for (int x : columns) {
        const SweepColumn& c = ctx.plot.columns[x];
        values.push_back(ctx.settings.phaseGraph == PhaseGraph::groupDelay ? c.delay : c.phase);
    }
    if (ctx.settings.phaseGraph == PhaseGraph::continuousPhase) return continuousPhases(values);
    return values;
}

// "+180", "-405", "   0": whole degrees with their sign, as the plain phase graph writes them.
std::string degreesLabel(double degrees) {
    const long long whole = roundHalfAway(degrees);
    std::string text = whole == 0 ? "0" : (whole > 0 ? "+" : "") + std::to_string(whole);
    if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
    return text;
}

void drawLevels(Graphics& g, const PlotLayout& l, const LowerGraphScale& scale, bool delay) {
    platform::Painter& p = g.painter();
    const PenScope pen(g, platform::TextDirection::Horizontal);
    for (double level : scale.levels) {
        const int row = scale.row(l, level);
        p.setColor(plotColour::Axis);
        if (delay)
            p.outTextXY(l.gainLabelX(), row - 3, formatScientific10(level));
        else
            p.outTextXY(l.left - 30, row - 5, degreesLabel(level));
        p.setColor(plotColour::Grid);
        p.setLineStyle(platform::LineStyle::Dotted, 0, 1);
        p.line(l.left + 1, row, l.right, row);
    }
    p.setLineStyle(platform::LineStyle::Solid, 0, 1);
    p.setColor(plotColour::Axis);
    if (scale.bottom < 0 && 0 < scale.top) p.line(l.left, scale.row(l, 0), l.right, scale.row(l, 0));
}

}  // namespace

bool lowerGraphAfterSweep(const Settings& s) { return s.showPhase && s.phaseGraph != PhaseGraph::phase; }

void drawLowerGraph(Context& ctx, const PlotLayout& l, const std::vector<int>& columns) {
    if (!lowerGraphAfterSweep(ctx.settings) || columns.empty()) return;
    const std::vector<double> values = columnValues(ctx, columns);
    const bool delay = ctx.settings.phaseGraph == PhaseGraph::groupDelay;
    const LowerGraphScale scale = delay ? groupDelayScale(values) : continuousPhaseScale(values);
    drawLevels(ctx.gfx, l, scale, delay);
    platform::Painter& p = ctx.painter;
    const PenScope pen(p);
    p.setColor(plotColour::Curve);
    for (size_t i = 1; i < columns.size(); ++i)
        p.line(columns[i - 1], scale.row(l, values[i - 1]), columns[i], scale.row(l, values[i]));
}

}  // namespace tirenka
