#include "plot/sweep_and_plot.h"

#include <algorithm>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/decibels.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis/ui/analysis_messages.h"
#include "analysis/ui/analysis_preparation.h"
#include "analysis/ui/node_following.h"
#include "core/number_format.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "plot/analyse_point.h"
#include "plot/landmark_marks.h"
#include "plot/lower_graph.h"
#include "plot/plot_axes.h"
#include "plot/plot_colours.h"
#include "plot/plot_cursor.h"
#include "plot/plot_layout.h"
#include "plot/plot_marks.h"
#include "plot/plot_readout.h"
#include "plot/plot_title.h"
#include "toolkit/dialog_places.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

constexpr double RowLimit = 32766;
constexpr int MaxResolution = 99;

// A file keeps RES in 1..99 already; anything else would never reach column 615.
int wholeResolution(double resolution) {
    return static_cast<int>(std::clamp<long long>(roundHalfAway(resolution), 1, MaxResolution));
}

// During the sweep the pointer stays in the toolbar strip below the plot.
void limitToToolbar(Graphics& g) { g.limitPointer(0, 430, 640, 480); }

bool linearAxis(const Settings& s) { return s.frequencyAxis == AxisScale::linear; }

// Numbers the nodes when they are not numbered (a flag of too many nodes is never
// trusted: the circuit may have changed since). False after "Too many nodes".
bool nodesReady(Context& ctx) {
    if (!ctx.state.nodesNumbered || ctx.state.tooManyNodes) {
        showWaitBox(ctx.gfx, ctx.settings.language,
                    text(TextTableId::Message, messageEntry::PreProcessing, ctx.settings.language));
        const std::optional<NodeNumbering> numbering = numberCircuitNodes(ctx.circuit, ctx.state);
        closeWaitBox(ctx.gfx);
        followAnalysisNode(ctx, numbering);
    }
    if (!ctx.state.tooManyNodes) return true;
    showTooManyNodes(ctx.gfx, ctx.settings.language);
    return false;
}

void drawEmptyPlot(Context& ctx, const PlotLayout& layout) {
    Graphics& g = ctx.gfx;
    platform::Painter& p = ctx.painter;
    g.hidePointer();
    dropCursor(ctx);
    ctx.state.editorMode = false;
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

enum class FirstPoint { Solved, FromTable };

struct Point {
    int x = 0;
    double gain = 0;  // the plotted value: volts or decibels
    int gainRow = 0;  // limited to the row limit, not yet clipped to the graph
    int phaseRow = 0;
};

class Sweep {
public:
    Sweep(Context& ctx, FirstPoint first)
        : ctx_(ctx),
          layout_(PlotLayout::forPhaseShown(ctx.settings.showPhase)),
          ranges_(PlotRanges::of(ctx.settings)),
          gain_(GainMapping::of(layout_, ranges_.aMax, ranges_.aMin)),
          phase_(PhaseMapping::of(layout_)),
          resolution_(wholeResolution(ctx.settings.resolution)),
          fromTable_(ctx.state.resultsValid && ctx.plot.sweepComplete),
          first_(first) {}

    const PlotLayout& layout() const { return layout_; }

    // The whole walk; false when a point had no answer.
    bool run() {
        const bool firstReady = first_ == FirstPoint::Solved ? solve(layout_.left) : obtain(layout_.left);
        if (!firstReady) return false;
        columns_.push_back(layout_.left);
        previous_ = pointAt(layout_.left);
        previous_.gainRow = clipToGraph(previous_.gainRow);
        extremes_ = {previous_.gain, previous_.gain};
        ctx_.painter.setColor(plotColour::Curve);
        for (bool last = false; !last;) {
            const int x = std::min(previous_.x + resolution_, layout_.right);
            if (!obtain(x)) return false;
            last = x >= layout_.right;
            advanceTo(pointAt(x));
            last = pollBetweenPoints() || last;
        }
        return true;
    }

    bool stoppedByUser() const { return stopped_; }
    // The columns drawn so far, from left to right.
    const std::vector<int>& columns() const { return columns_; }
    // Every point but the first comes from the table when it holds it.
    bool fromTable() const { return fromTable_ && first_ == FirstPoint::FromTable; }

    void drawMarks() {
        tirenka::drawMarks(ctx_.gfx, layout_, ranges_, ctx_.settings.moduleUnit, withExactPeak(extremes_));
    }

private:
    bool solve(int x) { return analysePoint(ctx_, x, plotColumnFrequency(ctx_.settings, x)); }

    // From the table when it holds this column's frequency, else solved.
    bool obtain(int x) { return fromTable_ ? obtainColumn(ctx_, x) : solve(x); }

    Point pointAt(int x) const {
        const SweepColumn& c = ctx_.plot.columns[x];
        const double g = plottedGain(c.module, ctx_.settings.moduleUnit);
        return {x, g, gain_.row(g, -RowLimit, RowLimit), phase_.row(c.phase)};
    }

    // The columns only come near a sharp peak; where the landmarks found it between F1
    // and the last column drawn, the maximum is that peak.
    Extremes withExactPeak(Extremes e) const {
        const std::optional<Landmarks>& l = ctx_.plot.landmarks;
        if (!l || columns_.empty()) return e;
        const double f = l->peak.frequency;
        if (f < ctx_.settings.initialFrequency || f > ctx_.plot.columns[columns_.back()].frequency) return e;
        e.maximum = std::max(e.maximum, plottedGain(l->peak.module, ctx_.settings.moduleUnit));
        return e;
    }

    int clipToGraph(int row) const { return std::clamp(row, layout_.gainTop, layout_.gainBottom); }
    bool onClipRow(int row) const { return row == layout_.gainTop || row == layout_.gainBottom; }

    // The segments from the previous point to this one; a gain segment with both ends
    // clipped lies outside the graph and is not drawn.
    void advanceTo(Point point) {
        extremes_.minimum = std::min(extremes_.minimum, point.gain);
        extremes_.maximum = std::max(extremes_.maximum, point.gain);
        columns_.push_back(point.x);
        platform::Painter& p = ctx_.painter;
        if (ctx_.settings.showPhase && !lowerGraphAfterSweep(ctx_.settings))
            p.line(previous_.x, previous_.phaseRow, point.x, point.phaseRow);
        point.gainRow = clipToGraph(point.gainRow);
        if (!(onClipRow(previous_.gainRow) && onClipRow(point.gainRow)))
            p.line(previous_.x, previous_.gainRow, point.x, point.gainRow);
        previous_ = point;
    }

    // True when the left button stops the sweep; the right one shows the readout of the
    // current column.
    bool pollBetweenPoints() {
        const PointerReading reading = ctx_.gfx.pollPointer();
        PointerState& pointer = ctx_.pointer;
        pointer.x = reading.x;
        pointer.y = reading.y;
        pointer.buttons = reading.buttons;
        if (reading.buttons == 1) {
            stopped_ = true;
            return true;
        }
        if (reading.buttons == 2) {
            ctx_.gfx.waitForRelease();
            showReadout(ctx_, previous_.x);
            ctx_.painter.setColor(plotColour::Curve);
            limitToToolbar(ctx_.gfx);
        }
        return false;
    }

    Context& ctx_;
    const PlotLayout layout_;
    const PlotRanges ranges_;
    const GainMapping gain_;
    const PhaseMapping phase_;
    const int resolution_;
    const bool fromTable_;
    const FirstPoint first_;
    Point previous_;
    Extremes extremes_;
    bool stopped_ = false;
    std::vector<int> columns_;
};

// The analysis button solves the first point anew even from the table; a redraw asked
// by a unit or axis button solves nothing the table already holds.
bool plot(Context& ctx, FirstPoint first) {
    if (ctx.circuit.elementCount() == 0) return false;
    if (!plottable(PlotRanges::of(ctx.settings), linearAxis(ctx.settings))) {
        showInvalidData(ctx.gfx, ctx.settings.language, MainDialogPlace.x, MainDialogPlace.y, true);
        return false;
    }
    if (!nodesReady(ctx)) return false;
    prepareNetlist(ctx);
    if (!referenceUsable(QuantityChoice::of(ctx.settings), ctx.analysis.netlist.nodeCount)) {
        showInvalidData(ctx.gfx, ctx.settings.language, MainDialogPlace.x, MainDialogPlace.y, true);
        return false;
    }
    if (!ctx.state.resultsValid) ctx.plot.columns.invalidate(65, SweepColumns::Last);

    Sweep sweep(ctx, first);
    drawEmptyPlot(ctx, sweep.layout());
    // Under the curve and the half-power line, which stay whole on top of them.
    drawLandmarkMarks(ctx, sweep.layout(), sweep.fromTable());
    limitToToolbar(ctx.gfx);
    ctx.gfx.showPointer();
    // A sweep that ends on a point without an answer is not complete: the next plot
    // solves again (and says why again) rather than drawing from a partial table.
    const bool ran = sweep.run();
    drawLowerGraph(ctx, sweep.layout(), sweep.columns());
    if (!ran) {
        ctx.plot.sweepComplete = false;
        return true;
    }
    sweep.drawMarks();
    ctx.plot.sweepComplete = !sweep.stoppedByUser();
    return true;
}

}  // namespace

bool sweepAndPlot(Context& ctx) { return plot(ctx, FirstPoint::Solved); }

void redrawShownPlot(Context& ctx) {
    if (ctx.state.editorMode) return;
    const bool plotted = plot(ctx, FirstPoint::FromTable);
    ctx.gfx.unlimitPointer();
    // A refused redraw leaves the old picture under settings that no longer describe it:
    // nothing may be read or reused from it.
    ctx.state.resultsValid = plotted;
}

}  // namespace tirenka
