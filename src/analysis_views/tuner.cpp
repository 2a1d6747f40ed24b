/*
 * Runs the tuner on one component: its first parameter is stepped up or down and the plot is
 * redrawn after each step. runTuner checks the value, plots when no valid plot is shown, and finds
 * the component again after numbering. It keeps Up and Down for the tuner, then polls the pointer
 * and keys in tune until the session ends. Escape puts the first value back, together with the
 * circuit's changed flag. Finally the tuner state is cleared, the compare strip is redrawn, and
 * the whole session is recorded as one edit step against the snapshot taken before it.
 */
#include "analysis_views/tuner.h"

#include <cctype>
#include <optional>
#include <vector>

#include "analysis_views/analysis_command.h"
#include "circuit/element_value.h"
#include "core/text_to_real.h"
#include "editor/edit_history.h"
#include "editor/edit_tracking.h"
#include "plot/compare_strip.h"
#include "plot/plot_cursor.h"
#include "plot/plot_keys.h"
#include "plot/plot_layout.h"
#include "plot/sweep_and_plot.h"

namespace tirenka {

namespace {

// Up and Down step the value while the tuner runs, and move the pointer again after.
class VerticalArrowsKept {
public:
    // The arrows are kept for the object's lifetime and released by the destructor on every way
    // out of the block.
    explicit VerticalArrowsKept(Graphics& g) : g_(g) { g_.keepVerticalArrows(true); }
    ~VerticalArrowsKept() { g_.keepVerticalArrows(false); }
    VerticalArrowsKept(const VerticalArrowsKept&) = delete;
    VerticalArrowsKept& operator=(const VerticalArrowsKept&) = delete;

private:
    Graphics& g_;
};

// Numbering sorts the circuit: the component is found again by its place and name.
std::optional<int> indexOf(const Circuit& circuit, const Element& like) {
    // Elements are 1-based. Nodes and parameters are not compared, so the match holds after
    // numbering rewrites the nodes or reorders the store.
    for (int i = 1; i <= circuit.elementCount(); ++i) {
        const Element& e = circuit.element(i);
        if (e.type == like.type && e.terminals == like.terminals && e.name == like.name) return i;
    }
    return std::nullopt;
}

// A plot counts only when the work area is not the editor and the results are still valid.
bool plotShown(const Context& ctx) { return !ctx.state.editorMode && ctx.state.resultsValid; }

// The pointer over the plot, at the peak's column when the plot holds it.
void pointAtPlot(Context& ctx) {
    const PlotLayout l = PlotLayout::forPhaseShown(ctx.settings.showPhase);
    int x = (l.left + l.right) / 2;
    if (ctx.plot.landmarks) {
        const PlotRanges r = PlotRanges::of(ctx.settings);
        const double f = ctx.plot.landmarks->peak.frequency;
        // The peak's column is used only when the peak lies strictly inside F1..F2; otherwise the
        // pointer goes to the plot's middle column.
        if (f > r.f1 && f < r.f2) x = frequencyColumn(l, f, r, ctx.settings.frequencyAxis == AxisScale::linear);
    }
    const int y = (l.gainTop + l.gainBottom) / 2;
    ctx.gfx.setPointerPosition(x, y);
    ctx.pointer.x = x;
    ctx.pointer.y = y;
    cursorAtPointer(ctx);
}

void typed(Context& ctx, int code) {
    if (code == key::Up || code == key::Down) {
        tuneStep(ctx, code == key::Up ? +1 : -1);
    } else if (code == tunerKey::NextStep || code == std::toupper(tunerKey::NextStep)) {
        ctx.plot.compare.tuner->step = nextTuneStep(ctx.plot.compare.tuner->step);
        drawCompareStrip(ctx);
    } else {
        // Any other key acts as it would on the plot.
        runPlotKey(ctx, code);
    }
}

// A step for each notch, up to the first the value cannot take.
void turned(Context& ctx, int notches) {
    const int direction = notches > 0 ? 1 : -1;
    // Negative notches step down, so -3 gives up to three steps down. The loop stops at the first
    // refused step.
    for (int n = notches; n != 0 && tuneStep(ctx, direction); n -= direction) {
    }
}

enum class TunerEnd { kept, restored };

// Polls until Enter, a left click, Escape or a close ends the tuner.
TunerEnd tune(Context& ctx) {
    for (;;) {
        const PointerReading r = ctx.gfx.pollPointer();
        PointerState& p = ctx.pointer;
        // Movement is judged against the last stored position before that position is overwritten.
        const bool moved = r.x != p.x || r.y != p.y;
        p.x = r.x, p.y = r.y, p.buttons = r.buttons, p.key = r.key;
        if (r.escape) return TunerEnd::restored;
        // Bit 1 (the left button) or a close request keeps the value; Escape, checked first,
        // restores it.
        if ((r.buttons & 1) || ctx.gfx.backend().closeRequested()) return TunerEnd::kept;
        if (moved) cursorAtPointer(ctx);
        // Bit 2 toggles the second cursor only after the button is released, so one press toggles
        // it once.
        if (r.buttons & 2) {
            ctx.gfx.waitForRelease();
            if (!ctx.plot.plotCursorAbsent) toggleSecondCursor(ctx, ctx.plot.cursor.column);
        }
        if (r.wheel != 0) turned(ctx, r.wheel);
        if (r.key != 0) typed(ctx, r.key);
    }
}

}  // namespace

bool tuneStep(Context& ctx, int direction) {
    Element& e = ctx.circuit.element(ctx.plot.compare.tuner->element);
    // The step starts from the parameter's current text.
    const std::optional<double> next =
        steppedValue(ctx.plot.compare.tuner->step, textToReal(e.params[0]).value, direction);
    const std::optional<std::string> text = next ? plainDecimalText(*next, ParamTextMax) : std::nullopt;
    // A value with no plain text form within ParamTextMax is refused, the same as one the
    // component cannot take.
    if (!text || !valueSteppable(e, *text)) {
        ctx.gfx.refusalBeep();
        return false;
    }
    e.params[0] = *text;
    recordEdit(ctx, CircuitEdit::parameter);
    replotUnderPointer(ctx);
    return true;
}

void runTuner(Context& ctx, int i) {
    const Element chosen = ctx.circuit.element(i);
    const RealConversion value = textToReal(chosen.params[0]);
    // A component with no value, an unreadable value or a zero value is refused before anything is
    // plotted.
    if (!hasValue(chosen) || !value.ok || value.value == 0) {
        ctx.gfx.refusalBeep();
        return;
    }
    if (!plotShown(ctx)) analysisCommand(ctx, true);
    // The analysis may have renumbered and sorted the store, so i may no longer point at the
    // chosen component.
    const std::optional<int> index = indexOf(ctx.circuit, chosen);
    if (!plotShown(ctx) || !index) return;
    const std::vector<Element> before = ctx.circuit.elements();
    const bool changedBefore = ctx.state.circuitChanged;
    ctx.plot.compare.tuner = TunerChoice{*index, FirstTuneStep};
    {
        VerticalArrowsKept arrows(ctx.gfx);
        pointAtPlot(ctx);
        // The first value is written back only when the tuner changed something, and the flag
        // saved before the session is restored.
        if (tune(ctx) == TunerEnd::restored && ctx.circuit.elements() != before) {
            ctx.circuit.element(*index).params[0] = chosen.params[0];
            recordEdit(ctx, CircuitEdit::parameter);
            ctx.state.circuitChanged = changedBefore;
            replotUnderPointer(ctx);
        }
    }
    ctx.plot.compare.tuner.reset();
    drawCompareStrip(ctx);
    ctx.gfx.waitForRelease();
    recordEditStep(ctx, before);
}

void runRequestedTuner(Context& ctx) {
    const std::optional<int> i = ctx.editor.tuneRequested;
    // The request is cleared before it is checked, so it runs at most once, and an index outside
    // the store is ignored.
    ctx.editor.tuneRequested.reset();
    if (i && *i >= 1 && *i <= ctx.circuit.elementCount()) runTuner(ctx, *i);
}

}  // namespace tirenka
