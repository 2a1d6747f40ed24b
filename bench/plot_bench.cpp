// The analysis button on a circuit of 38 nodes at resolution 1: from the press to the
// last segment drawn, headless (551 solves, the axes, the curves and the marks).
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/ui/analysis_command.h"
#include "circuit/element_library.h"
#include "platform/headless_backend.h"
#include "shell/context.h"

namespace tirenka::bench {
namespace {

constexpr int Nodes = 38;

void add(Circuit& circuit, int type, GridPos t1, GridPos t2, const std::string& value) {
    Element e = newElement(type);
    e.terminals = {t1, t2, t1, t2};
    if (!value.empty()) e.params[0] = value;
    circuit.append(e);
}

// A source into a ladder of 37 RC sections along row 5; every capacitor to ground on
// row 3. The far end is the analysis node.
void drawLadder(Context& ctx) {
    constexpr int Resistor = 1, Capacitor = 3, VoltageSource = 11, Ground = 17;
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

void analysisButtonOnA38NodeLadder(benchmark::State& state) {
    platform::Screen screen;
    platform::HeadlessBackend backend;
    backend.onExhausted = [] {};  // nobody touches the mouse: every poll finds nothing
    Context ctx(screen, backend);
    std::string reason;
    ctx.gfx.startGraphics(3, platform::TextDirection::Horizontal, 4, reason);
    drawLadder(ctx);
    for (auto _ : state) {
        ctx.state.resultsValid = false;  // every point solved
        analysisButtonClicked(ctx);
    }
    if (ctx.circuit.nodeCount != Nodes || !ctx.plot.sweepComplete || !ctx.plot.columns[615].valid)
        state.SkipWithError("the sweep did not reach column 615 on 38 nodes");
}
BENCHMARK(analysisButtonOnA38NodeLadder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tirenka::bench
