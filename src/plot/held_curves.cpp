/*
 * Keeps the live curve as a held reference, and empties the held list. holdCurve accepts only a
 * complete, valid sweep outside the editor while fewer than HeldCurveMax curves are held, copying
 * the circuit's elements, the netlist, the column table and the settings it was solved for.
 */
#include "plot/held_curves.h"

namespace tirenka {

bool holdCurve(Context& ctx) {
    std::vector<HeldCurve>& held = ctx.plot.compare.held;
    const bool current = !ctx.state.editorMode && ctx.state.resultsValid && ctx.plot.sweepComplete;
    if (!current || held.size() >= HeldCurveMax) return false;
    HeldCurve& curve = held.emplace_back();
    curve.elements = ctx.circuit.elements();
    curve.curve.netlist = ctx.analysis.netlist;
    curve.curve.columns = ctx.plot.columns;
    curve.curve.solvedFor = SolvedFor::of(ctx.settings);
    return true;
}

bool clearHeldCurves(Context& ctx) {
    if (ctx.plot.compare.held.empty()) return false;
    ctx.plot.compare.held.clear();
    return true;
}

}  // namespace tirenka
