/*
 * Builds and solves the curves drawn beside the live plot. A netlist for each step value is
 * derived from the live netlist and kept in the compare state until the results or the step
 * change. Every held and stepped curve is then solved again, but only on the columns its table
 * cannot already answer. prepareOverlays lists the held curves first, under the live one, then the
 * steps, over it.
 */
#include "plot/overlay_curves.h"

#include <algorithm>

#include "analysis/point_analysis.h"
#include "analysis/stepped_netlist.h"
#include "circuit/element_value.h"
#include "plot/analyse_point.h"
#include "plot/plot_colours.h"

namespace tirenka {

namespace {

static_assert(plotColour::Held.size() == HeldCurveMax);
static_assert(plotColour::Steps.size() == StepValueMax);

// The steps count as current only while results are valid and there is one built netlist per step
// value; a failed or inapplicable build leaves none, so it is tried again on the next call.
bool stepsCurrent(const Context& ctx) {
    const CompareState& c = ctx.plot.compare;
    return ctx.state.resultsValid && c.step && c.steps.size() == c.step->values.size();
}

void makeSteps(Context& ctx, const Netlist& live) {
    CompareState& c = ctx.plot.compare;
    c.steps.clear();
    if (!c.step || !stepApplies(ctx.circuit, *c.step)) return;
    for (const TypedValue& value : c.step->values) {
        std::optional<Netlist> netlist = netlistWithValue(live, c.step->name, value.value);
        if (!netlist) {
            c.steps.clear();
            return;
        }
        c.steps.emplace_back().netlist = std::move(*netlist);
    }
}

}  // namespace

bool stepApplies(const Circuit& circuit, const SteppedValue& step) {
    const std::optional<int> element = findValuedElement(circuit, step.name);
    if (!element) return false;
    for (const TypedValue& value : step.values)
        if (!valueSteppable(circuit.element(*element), value.text)) return false;
    return true;
}

void solveOverlay(OverlayCurve& curve, const Settings& settings) {
    const SolvedFor now = SolvedFor::of(settings);
    // A change in what the settings solve for empties the whole table, so no point computed under
    // the old settings is reused.
    if (curve.solvedFor != now) {
        curve.columns.invalidate(SweepColumns::First, SweepColumns::Last);
        curve.solvedFor = now;
    }
    const SweepProducer producer = plotProducer(curve.solver, curve.netlist, settings);
    for (int x : plotSweepColumns(settings)) {
        const double f = plotColumnFrequency(settings, x);
        if (!curve.columns.answers(x, angularFrequency(f, settings.frequencyUnit)))
            storePoint(curve.columns[x], producer.at(f));
    }
}

std::vector<CurveOverlay> prepareOverlays(Context& ctx, const Netlist& live) {
    CompareState& c = ctx.plot.compare;
    if (!stepsCurrent(ctx)) makeSteps(ctx, live);
    std::vector<CurveOverlay> overlays;
    for (std::size_t i = 0; i < std::min(c.held.size(), HeldCurveMax); ++i) {
        solveOverlay(c.held[i].curve, ctx.settings);
        overlays.push_back({&c.held[i].curve.columns, plotColour::Held[i], false});
    }
    for (std::size_t i = 0; i < std::min(c.steps.size(), StepValueMax); ++i) {
        solveOverlay(c.steps[i], ctx.settings);
        overlays.push_back({&c.steps[i].columns, plotColour::Steps[i], true});
    }
    return overlays;
}

}  // namespace tirenka
