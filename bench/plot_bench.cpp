// The plot of a circuit of 38 nodes at resolution 1, headless: the analysis button from
// the press to the last segment drawn (551 solves, the axes, the curves and the marks),
// the toolbar pairs that draw it again, the cursor between computed columns, and a step
// of the tuner.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis_views/analysis_command.h"
#include "analysis_views/tuner.h"
#include "circuit/element_library.h"
#include "circuit/element_value.h"
#include "platform/headless_backend.h"
#include "plot/plot_cursor.h"
#include "program/context.h"
#include "shell/control_bindings.h"

namespace tirenka::bench {
namespace {

constexpr int Nodes = 38;

void add(Circuit& circuit, ElementKind kind, GridPos t1, GridPos t2, const std::string& value) {
    Element e = newElement(kind);
    e.terminals = {t1, t2, t1, t2};
    if (!value.empty()) e.params[0] = value;
    circuit.append(e);
}

// A source into a ladder of 37 RC sections along row 5; every capacitor to ground on
// row 3. The far end is the analysis node.
void drawLadder(Context& ctx) {
    using enum ElementKind;
    add(ctx.circuit, VoltageSource, makeGridPos(1, 5), makeGridPos(1, 3), "1");
    add(ctx.circuit, Ground, makeGridPos(1, 2), makeGridPos(1, 3), "");
    for (int k = 1; k < Nodes; ++k) {
        add(ctx.circuit, Resistor, makeGridPos(k, 5), makeGridPos(k + 1, 5), "1e3");
        add(ctx.circuit, Capacitor, makeGridPos(k + 1, 5), makeGridPos(k + 1, 3), "1e-7");
        add(ctx.circuit, Ground, makeGridPos(k + 1, 2), makeGridPos(k + 1, 3), "");
    }
    ctx.settings.analysisNode = Nodes;
    ctx.settings.resolution = 1;
    ctx.settings.initialFrequency = 1;
    ctx.settings.finalFrequency = 1e5;
}

struct LadderProgram {
    platform::Screen screen;
    platform::HeadlessBackend backend;
    Context ctx{screen, backend};

    LadderProgram() {
        backend.onExhausted = [] {};  // nobody touches the mouse: every poll finds nothing
        std::string reason;
        ctx.gfx.startGraphics(3, platform::TextDirection::Horizontal, 4, reason);
        drawLadder(ctx);
    }
    bool plotWhole() const {
        return ctx.circuit.nodeCount == Nodes && ctx.plot.sweepComplete && ctx.state.resultsValid &&
               !ctx.state.editorMode && ctx.plot.columns[615].valid;
    }
};

void analysisButtonOnA38NodeLadder(benchmark::State& state) {
    LadderProgram program;
    for (auto _ : state) {
        program.ctx.state.resultsValid = false;  // every point solved
        analysisButtonClicked(program.ctx);
    }
    if (!program.plotWhole()) state.SkipWithError("the sweep did not reach column 615 on 38 nodes");
}
BENCHMARK(analysisButtonOnA38NodeLadder)->Unit(benchmark::kMillisecond);

// Presses of the two sides of a pair in turn over the plot of the ladder.
void pressInTurn(benchmark::State& state, LadderProgram& program, Control first, Control second) {
    bool onFirst = false;
    for (auto _ : state) {
        onFirst = !onFirst;
        controlBinding(onFirst ? first : second).press(program.ctx);
    }
    if (!program.plotWhole()) state.SkipWithError("the redraw did not reach column 615 on 38 nodes");
}

// "Vt"/"dB": A-MAX and A-MIN carried into the other unit and the plot drawn again from
// the table, without a solve.
void unitButtonRedrawsA38NodePlot(benchmark::State& state) {
    LadderProgram program;
    analysisButtonClicked(program.ctx);
    const double module = program.ctx.plot.columns[400].module;
    program.ctx.circuit.element(4).params[0] = "2e-7";  // the first capacitor: seen only by a solve
    pressInTurn(state, program, Control::Volt, Control::Decibel);
    if (program.ctx.plot.columns[400].module != module) state.SkipWithError("the redraw solved a column");
}
BENCHMARK(unitButtonRedrawsA38NodePlot)->Unit(benchmark::kMillisecond);

// "Lg"/"Ln": every column but the first is a new frequency and is solved.
void axisButtonRedrawsA38NodePlot(benchmark::State& state) {
    LadderProgram program;
    analysisButtonClicked(program.ctx);
    pressInTurn(state, program, Control::Linear, Control::Logarithmic);
}
BENCHMARK(axisButtonRedrawsA38NodePlot)->Unit(benchmark::kMillisecond);

// The cursor over a column the sweep did not compute (resolution 10): one solve and the
// line drawn, each time on a column not yet solved.
void cursorOnAColumnBetweenComputedOnes(benchmark::State& state) {
    LadderProgram program;
    Context& ctx = program.ctx;
    ctx.settings.resolution = 10;
    analysisButtonClicked(ctx);
    ctx.pointer.y = 300;
    int x = 66;
    for (auto _ : state) {
        ctx.pointer.x = x;
        ctx.plot.columns.invalidate(x, x);
        plotPointerHandler(ctx);
        x = x == 614 ? 66 : x + 1;
    }
    if (ctx.plot.cursor.column == 0 || !ctx.plot.columns[ctx.plot.cursor.column].valid)
        state.SkipWithError("the cursor found no column");
}
BENCHMARK(cursorOnAColumnBetweenComputedOnes)->Unit(benchmark::kMicrosecond);

// One step of the tuner on the first resistor of the ladder, to the next E12 value and
// back in turn: the value set, the landmarks found again over the range, the 551 columns
// solved and the plot drawn again with its marks, the cursor, the second cursor and
// their line.
void tunerStepOnA38NodeLadder(benchmark::State& state) {
    LadderProgram program;
    Context& ctx = program.ctx;
    analysisButtonClicked(ctx);
    const int resistor = findValuedElement(ctx.circuit, "R").value();
    ctx.plot.compare.tuner = TunerChoice{resistor, TuneStep::E12};
    ctx.pointer = {300, 300, 0, 0, 0};
    plotPointerHandler(ctx);
    moveSecondCursor(ctx, 200);
    int direction = +1;
    for (auto _ : state) {
        if (!tuneStep(ctx, direction)) state.SkipWithError("the tuner refused a step");
        direction = -direction;
    }
    const std::string value = ctx.circuit.element(resistor).params[0];
    if (!program.plotWhole() || (value != "1000" && value != "1200")) state.SkipWithError("the step did not replot");
    if (ctx.plot.plotCursorAbsent || ctx.plot.second.column != 200) state.SkipWithError("the cursors were lost");
}
BENCHMARK(tunerStepOnA38NodeLadder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tirenka::bench
