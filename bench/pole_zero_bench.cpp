// Every pole and zero of the 38-node ladder at its far end, K and the check against the
// solver included; and the same for an RC ladder of as many nodes, whose roots are all
// simple.
#include <benchmark/benchmark.h>

#include "analysis/poles/pole_zero_analysis.h"
#include "ladder_circuit.h"

namespace tirenka::bench {
namespace {

void poleZero(benchmark::State& state, const Netlist& netlist, int node) {
    const QuantityChoice voltage{PlotQuantity::voltage, node, 1};
    int status = 0;
    for (auto _ : state) {
        const PoleZeroAnalysis a = analysePoleZeros(netlist, voltage);
        benchmark::DoNotOptimize(a);
        status = a.result ? static_cast<int>(a.result->status) : -1;
    }
    state.counters["status"] = status;  // 0 exact, 1 inexact
}

void poleZeroOfTheLadder(benchmark::State& state) { poleZero(state, ladderNetlist(), LadderNodes); }
BENCHMARK(poleZeroOfTheLadder)->Unit(benchmark::kMillisecond);

void poleZeroOfAnRcMesh(benchmark::State& state) { poleZero(state, meshNetlist(LadderNodes), LadderNodes); }
BENCHMARK(poleZeroOfAnRcMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tirenka::bench
