#include "plot/sweep_and_plot.h"

#include "analysis/analysis_setup.h"
#include "analysis/solver/quantity_solve.h"
#include "core/text_entries.h"
#include "plot/analyse_point.h"
#include "plot/analysis_messages.h"
#include "plot/landmark_marks.h"
#include "plot/overlay_curves.h"
#include "plot/plot_colours.h"
#include "plot/plot_cursor.h"
#include "plot/plot_painter.h"
#include "plot/plot_readout.h"
#include "plot/pole_zero_view.h"
#include "program/analysis_preparation.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/dialog_places.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

// During the sweep the pointer stays in the toolbar strip below the plot.
void limitToToolbar(Graphics& g) { g.limitPointer(0, 430, 640, 480); }

bool linearAxis(const Settings& s) { return s.frequencyAxis == AxisScale::linear; }

void tell(const std::function<void()>& told) {
    if (told) told();
}

// Numbers the nodes when they are not numbered (a flag of too many nodes is never
// trusted: the circuit may have changed since). False after "Too many nodes".
bool nodesReady(Context& ctx, const PlotAttendance& attendance) {
    if (!ctx.state.nodesNumbered || ctx.state.tooManyNodes) numberNodesWithWaitBox(ctx, messageEntry::PreProcessing);
    if (!ctx.state.tooManyNodes) return true;
    tell(attendance.tooManyNodes);
    return false;
}

enum class FirstPoint { Solved, FromTable };

enum class SweepEnd { Reached, Stopped, Unanswered };

// The landmarks the plot marks: those kept from the last plot when `kept` (a redraw that
// solves nothing), else found afresh.
void keepLandmarks(Context& ctx, bool kept) {
    if (kept && ctx.plot.landmarks) return;
    ctx.plot.landmarks = plotLandmarks(ctx.analysis.solver, ctx.analysis.netlist, ctx.settings);
}

// The producer's points handed to the painter column by column; the table stands in for
// the producer where it holds a column's point, except for the first point of a new plot.
SweepEnd sweepColumns(Context& ctx, PlotPainter& painter, bool fromTable, FirstPoint first,
                      const PlotAttendance& attendance) {
    const SweepProducer producer = plotProducer(ctx);
    for (int x : plotSweepColumns(ctx.settings)) {
        const bool firstColumn = painter.columns().empty();
        const bool kept = fromTable && !(firstColumn && first == FirstPoint::Solved) && columnCurrent(ctx, x);
        if (!kept) {
            const SweepPoint point = producer.at(plotColumnFrequency(ctx.settings, x));
            if (!keepPoint(ctx, x, point)) {
                if (attendance.failure) attendance.failure(point.outcome);
                return SweepEnd::Unanswered;
            }
        }
        painter.add(x);
        if (!firstColumn && attendance.stopAfter && attendance.stopAfter(x)) return SweepEnd::Stopped;
    }
    return SweepEnd::Reached;
}

// The analysis button solves the first point anew even from the table; a redraw asked
// by a unit or axis button solves nothing the table already holds.
bool plot(Context& ctx, FirstPoint first, const PlotAttendance& attendance) {
    if (ctx.circuit.elementCount() == 0) return false;
    if (!plottable(PlotRanges::of(ctx.settings), linearAxis(ctx.settings))) {
        tell(attendance.invalidData);
        return false;
    }
    if (!nodesReady(ctx, attendance)) return false;
    showAnalysisNodeChange(ctx, prepareNetlist(ctx));
    if (!referenceUsable(QuantityChoice::of(ctx.settings), ctx.analysis.netlist.nodeCount)) {
        tell(attendance.invalidData);
        return false;
    }
    if (!ctx.state.resultsValid) ctx.plot.columns.invalidate(65, SweepColumns::Last);

    const bool fromTable = ctx.state.resultsValid && ctx.plot.sweepComplete;
    ctx.state.editorMode = false;  // the work area is the plot's from here on
    ctx.plot.poleZero.shown = false;
    keepLandmarks(ctx, fromTable && first == FirstPoint::FromTable);
    ctx.plot.title = ctx.state.fileName;
    const std::vector<CurveOverlay> overlays = prepareOverlays(ctx, ctx.analysis.netlist);
    PlotPainter painter(ctx);
    painter.begin();
    painter.overlays(overlays, false);
    limitToToolbar(ctx.gfx);
    ctx.gfx.showPointer();
    const SweepEnd end = sweepColumns(ctx, painter, fromTable, first, attendance);
    painter.overlays(overlays, true);
    painter.finish(end != SweepEnd::Unanswered);
    painter.legend(legendRows(ctx));
    showSecondCursor(ctx);
    // A sweep that ends on a point without an answer is not complete: the next plot
    // solves again (and says why again) rather than drawing from a partial table.
    ctx.plot.sweepComplete = end == SweepEnd::Reached;
    return true;
}

// The person at the screen: told by message boxes; a left press stops the sweep, a right
// one shows the readout of the column just drawn.
PlotAttendance atTheScreen(Context& ctx) {
    const auto invalidData = [&ctx] {
        showInvalidData(ctx.gfx, ctx.settings.language, MainDialogPlace.x, MainDialogPlace.y, true);
    };
    const auto stopAfter = [&ctx](int x) {
        const PointerReading reading = ctx.gfx.pollPointer();
        PointerState& pointer = ctx.pointer;
        pointer.x = reading.x;
        pointer.y = reading.y;
        pointer.buttons = reading.buttons;
        if (reading.buttons == 1) return true;
        if (reading.buttons == 2) {
            ctx.gfx.waitForRelease();
            showReadout(ctx, x);
            limitToToolbar(ctx.gfx);
        }
        return false;
    };
    return {invalidData, [&ctx] { showTooManyNodes(ctx.gfx, ctx.settings.language); },
            [&ctx](const AnalysisOutcome& o) { showAnalysisFailure(ctx.gfx, ctx.settings.language, o); }, stopAfter};
}

}  // namespace

bool sweepAndPlot(Context& ctx) { return plot(ctx, FirstPoint::Solved, atTheScreen(ctx)); }

bool sweepAndPlot(Context& ctx, const PlotAttendance& attendance) {
    return plot(ctx, FirstPoint::Solved, attendance);
}

void redrawShownPlot(Context& ctx) {
    if (ctx.state.editorMode) return;
    // The view's frequencies follow the unit; the plot's other settings do not touch it.
    if (ctx.plot.poleZero.shown) return drawPoleZeroView(ctx);
    const bool plotted = plot(ctx, FirstPoint::FromTable, atTheScreen(ctx));
    ctx.gfx.unlimitPointer();
    // A refused redraw leaves the old picture under settings that no longer describe it:
    // nothing may be read or reused from it.
    ctx.state.resultsValid = plotted;
}

void replotUnderPointer(Context& ctx) {
    if (ctx.state.editorMode) return;
    // Keys typed meanwhile wait for the caller, not for a poll of the sweep.
    PlotAttendance attendance = atTheScreen(ctx);
    attendance.stopAfter = nullptr;
    ctx.state.resultsValid = plot(ctx, FirstPoint::FromTable, attendance);
    ctx.gfx.unlimitPointer();
    ctx.gfx.setPointerPosition(ctx.pointer.x, ctx.pointer.y);
    cursorAtPointer(ctx);
}

}  // namespace tirenka
