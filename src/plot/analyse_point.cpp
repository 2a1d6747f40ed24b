/*
 * Solves one frequency into one column of the sweep table, and decides which plot columns a sweep
 * solves. analysePoint asks the producer built by plotProducer for a point. keepPoint records the
 * point's singular-matrix flag in the shared state and hands the point to storePoint, which copies
 * the answer into the column; when there is no answer, analysePoint then shows the failure
 * message. plotSweepColumns and plotColumnGrid give the left edge, then every RES columns, then
 * the right edge. obtainColumn reuses a column whose stored answer still matches its frequency and
 * solves it only otherwise.
 */
#include "plot/analyse_point.h"

#include <algorithm>

#include "analysis/point_analysis.h"
#include "core/number_format.h"
#include "plot/analysis_messages.h"
#include "plot/plot_layout.h"

namespace tirenka {

namespace {

constexpr int MaxResolution = 99;

// A file keeps RES in 1..99 already; anything else would never reach column 615.
int wholeResolution(double resolution) {
    // Rounds half away from zero, then clamps to 1..99. A resolution of 2.5 becomes 3, and 0.4
    // rounds to 0 and is raised to 1, so plotSweepColumns always moves forward.
    return static_cast<int>(std::clamp<long long>(roundHalfAway(resolution), 1, MaxResolution));
}

}  // namespace

SweepProducer plotProducer(SweepSolver& solver, const Netlist& netlist, const Settings& settings) {
    // The producer computes the group delay only while the phase graph shows it.
    return SweepProducer(solver, netlist, settings, settings.phaseGraph == PhaseGraph::groupDelay);
}

SweepProducer plotProducer(Context& ctx) {
    return plotProducer(ctx.analysis.solver, ctx.analysis.netlist, ctx.settings);
}

bool storePoint(SweepColumn& column, const SweepPoint& point) {
    column.frequency = point.frequency;
    column.angular = point.angular;
    // A column without an answer is not valid: neither the cursor nor a redraw from the
    // table may read values that were never computed for it.
    column.valid = point.solved();
    // On failure only the frequency, the angular frequency and the valid flag change; the module,
    // phase and delay keep what they held before.
    if (!point.solved()) return false;
    column.module = point.response.module;
    column.phase = point.response.phase;
    // A point without a delay leaves the column's earlier delay in place.
    if (point.delay) column.delay = *point.delay;
    return true;
}

bool keepPoint(Context& ctx, int x, const SweepPoint& point) {
    // Every kept point overwrites the flag, so a later point that is not singular clears it again.
    ctx.state.singularSystem = point.outcome.singularMatrix();
    return storePoint(ctx.plot.columns[x], point);
}

bool analysePoint(Context& ctx, int x, double f) {
    const SweepPoint point = plotProducer(ctx).at(f);
    if (keepPoint(ctx, x, point)) return true;
    showAnalysisFailure(ctx.gfx, ctx.settings.language, point.outcome);
    return false;
}

double plotColumnFrequency(const Settings& settings, int x) {
    return columnFrequency(PlotLayout{}, x, PlotRanges::of(settings), settings.frequencyAxis == AxisScale::linear);
}

std::vector<int> plotSweepColumns(const Settings& settings) {
    const PlotLayout layout = PlotLayout::forPhaseShown(settings.showPhase);
    const int resolution = wholeResolution(settings.resolution);
    std::vector<int> columns{layout.left};
    while (columns.back() < layout.right) columns.push_back(std::min(columns.back() + resolution, layout.right));
    return columns;
}

SweepGrid plotColumnGrid(const Settings& settings) {
    const std::vector<int> columns = plotSweepColumns(settings);
    return [columns, settings](std::int64_t k) -> std::optional<double> {
        // Asking past the last column gives nullopt, which ends the grid for the producer.
        if (k >= static_cast<std::int64_t>(columns.size())) return std::nullopt;
        return plotColumnFrequency(settings, columns[static_cast<std::size_t>(k)]);
    };
}

bool columnCurrent(const Context& ctx, int x) {
    const double f = plotColumnFrequency(ctx.settings, x);
    // The stored answer counts only if it was solved at this angular frequency, so a change of
    // range, scale or unit makes the column stale.
    return ctx.plot.columns.answers(x, angularFrequency(f, ctx.settings.frequencyUnit));
}

bool obtainColumn(Context& ctx, int x) {
    return columnCurrent(ctx, x) || analysePoint(ctx, x, plotColumnFrequency(ctx.settings, x));
}

}  // namespace tirenka
