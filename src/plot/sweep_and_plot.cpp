#include "plot/sweep_and_plot.h"

#include <algorithm>

#include "analysis/ui/node_following.h"
#include "core/number_format.h"
#include "analysis/ui/analysis_messages.h"
#include "analysis/ui/analysis_preparation.h"
#include "analysis/analysis_setup.h"
#include "plot/analyse_point.h"
#include "analysis/decibels.h"
#include "plot/plot_axes.h"
#include "plot/plot_cursor.h"
#include "plot/plot_layout.h"
#include "plot/plot_readout.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"
#include "toolkit/dialog_places.h"
#include "plot/plot_colours.h"
#include "toolkit/pen_scope.h"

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

PlotRanges rangesOf(const Settings& s) { return {s.initialFrequency, s.finalFrequency, s.upperGain, s.lowerGain}; }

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
    drawPlotAxes(g, layout, rangesOf(ctx.settings), linearAxis(ctx.settings), ctx.settings.showPhase);
    p.outTextXY(plot_area::NameX, plot_area::NameY, ctx.state.fileName);
}

struct Point {
    int x = 0;
    double gain = 0;  // the plotted value: volts or decibels
    int gainRow = 0;  // limited to the row limit, not yet clipped to the graph
    int phaseRow = 0;
};

class Sweep {
public:
    explicit Sweep(Context& ctx)
        : ctx_(ctx),
          layout_(PlotLayout::forPhaseShown(ctx.settings.showPhase)),
          ranges_(rangesOf(ctx.settings)),
          gain_(GainMapping::of(layout_, ranges_.aMax, ranges_.aMin)),
          phase_(PhaseMapping::of(layout_)),
          resolution_(wholeResolution(ctx.settings.resolution)),
          fromTable_(ctx.state.resultsValid && ctx.plot.sweepComplete) {}

    const PlotLayout& layout() const { return layout_; }

    // The whole walk; false when a point had no answer.
    bool run() {
        if (!solve(layout_.left)) return false;
        previous_ = pointAt(layout_.left);
        previous_.gainRow = clipToGraph(previous_.gainRow);
        minimum_ = maximum_ = previous_.gain;
        ctx_.painter.setColor(plotColour::Curve);
        for (bool last = false; !last;) {
            int x = std::min(previous_.x + resolution_, layout_.right);
            if (fromTable_) {
                while (!ctx_.plot.columns[x].valid && x < layout_.right) ++x;
            } else if (!solve(x)) {
                return false;
            }
            last = x >= layout_.right;
            if (ctx_.plot.columns[x].valid) advanceTo(pointAt(x));
            last = pollBetweenPoints() || last;
        }
        return true;
    }

    bool stoppedByUser() const { return stopped_; }

    void drawMarks() {
        platform::Painter& p = ctx_.painter;
        const PenScope pen(ctx_.gfx, platform::TextDirection::Horizontal);
        p.setColor(plotColour::Mark);
        if (insideRange(minimum_)) markValue(roundedRow(gain_.exactRow(minimum_) - 14), minimum_);
        if (insideRange(maximum_)) markValue(roundedRow(gain_.exactRow(maximum_) + 4), maximum_);
        drawHalfPowerLine();
    }

private:
    bool solve(int x) {
        return analysePoint(ctx_, x, columnFrequency(layout_, x, ranges_, linearAxis(ctx_.settings)));
    }

    Point pointAt(int x) const {
        const SweepColumn& c = ctx_.plot.columns[x];
        const double g = plottedGain(c.module, ctx_.settings.moduleUnit);
        return {x, g, gain_.row(g, -RowLimit, RowLimit), phase_.row(c.phase)};
    }

    int clipToGraph(int row) const { return std::clamp(row, layout_.gainTop, layout_.gainBottom); }
    bool onClipRow(int row) const { return row == layout_.gainTop || row == layout_.gainBottom; }

    // The segments from the previous point to this one; a gain segment with both ends
    // clipped lies outside the graph and is not drawn.
    void advanceTo(Point point) {
        minimum_ = std::min(minimum_, point.gain);
        maximum_ = std::max(maximum_, point.gain);
        platform::Painter& p = ctx_.painter;
        if (ctx_.settings.showPhase) p.line(previous_.x, previous_.phaseRow, point.x, point.phaseRow);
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

    void markValue(int row, double value) { ctx_.painter.outTextXY(6, row, formatScientific10(value)); }
    bool insideRange(double g) const { return ranges_.aMin < g && g < ranges_.aMax; }
    static int roundedRow(double row) { return static_cast<int>(roundHalfAway(std::clamp(row, -RowLimit, RowLimit))); }

    // 0.707 of the maximum in volts (its row at 0.7), or 3 dB below it.
    void drawHalfPowerLine() {
        const bool volts = ctx_.settings.moduleUnit == ModuleUnit::volt;
        const double value = volts ? maximum_ * 0.707 : maximum_ - 3;
        const double exact = volts ? gain_.y0 + gain_.s * maximum_ * 0.7 + 4 : gain_.exactRow(maximum_ - 3) + 4;
        const int row = exact > 0 && exact < 1024 ? roundedRow(exact) : 1024;
        if (row <= layout_.gainTop || row >= layout_.gainBottom) return;
        platform::Painter& p = ctx_.painter;
        markValue(row, value);
        p.setColor(plotColour::HalfPower);
        p.line(layout_.left + 1, row, layout_.right, row);
    }

    Context& ctx_;
    const PlotLayout layout_;
    const PlotRanges ranges_;
    const GainMapping gain_;
    const PhaseMapping phase_;
    const int resolution_;
    const bool fromTable_;
    Point previous_;
    double minimum_ = 0;
    double maximum_ = 0;
    bool stopped_ = false;
};

}  // namespace

bool sweepAndPlot(Context& ctx) {
    if (ctx.circuit.elementCount() == 0) return false;
    if (!plottable(rangesOf(ctx.settings), linearAxis(ctx.settings))) {
        showInvalidData(ctx.gfx, ctx.settings.language, MainDialogPlace.x, MainDialogPlace.y, true);
        return false;
    }
    if (!nodesReady(ctx)) return false;
    prepareNetlist(ctx);
    if (!ctx.state.resultsValid) ctx.plot.columns.invalidate(65, SweepColumns::Last);

    Sweep sweep(ctx);
    drawEmptyPlot(ctx, sweep.layout());
    limitToToolbar(ctx.gfx);
    ctx.gfx.showPointer();
    // A sweep that ends on a point without an answer is not complete: the next plot
    // solves again (and says why again) rather than drawing from a partial table.
    if (!sweep.run()) {
        ctx.plot.sweepComplete = false;
        return true;
    }
    sweep.drawMarks();
    ctx.plot.sweepComplete = !sweep.stoppedByUser();
    return true;
}

}  // namespace tirenka
