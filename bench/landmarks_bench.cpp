// Every landmark of the 38-node ladder over 8 decades, as computed after each plot.
#include <benchmark/benchmark.h>

#include "analysis/landmarks.h"
#include "ladder_circuit.h"

namespace tirenka::bench {
namespace {

void landmarksOfTheLadderOverEightDecades(benchmark::State& state) {
    const Netlist netlist = ladderNetlist();
    SweepSolver solver;
    Settings settings;
    settings.analysisNode = LadderNodes;
    settings.initialFrequency = 1;
    settings.finalFrequency = 1e8;
    for (auto _ : state) {
        const LandmarkSearch search = findLandmarks(solver, netlist, settings);
        benchmark::DoNotOptimize(search);
    }
}
BENCHMARK(landmarksOfTheLadderOverEightDecades)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tirenka::bench
