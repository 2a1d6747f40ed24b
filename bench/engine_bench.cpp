// Solver speed on the 38-node ladder: one point, and the plot's whole sweep, plain and
// with the group delay (one more solve a point with the same factors: it should stay
// under twice the plain sweep).
#include <benchmark/benchmark.h>

#include "analysis/point_analysis.h"
#include "analysis/quantity_solve.h"
#include "ladder_circuit.h"

namespace tirenka::bench {
namespace {

void solveAtFrequencyOnTheLadder(benchmark::State& state) {
    const Netlist netlist = ladderNetlist();
    ComplexMatrix matrix;
    NodeResponse response;
    for (auto _ : state) {
        const AnalysisOutcome outcome = solveAtFrequency(matrix, netlist, LadderNodes, 6283.185307179586, response);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(solveAtFrequencyOnTheLadder);

void sweepOf551PointsOnTheLadder(benchmark::State& state) {
    const Netlist netlist = ladderNetlist();
    const std::vector<double> frequencies = sweepFrequencies();
    ComplexMatrix matrix;
    NodeResponse response;
    for (auto _ : state) {
        for (double f : frequencies) {
            const AnalysisOutcome outcome = solvePoint(matrix, netlist, LadderNodes, f, FrequencyUnit::hertz, response);
            benchmark::DoNotOptimize(outcome);
        }
        benchmark::DoNotOptimize(response);
    }
    state.SetItemsProcessed(state.iterations() * SweepPoints);
}
BENCHMARK(sweepOf551PointsOnTheLadder)->Unit(benchmark::kMillisecond);

void sweepOf551PointsWithGroupDelayOnTheLadder(benchmark::State& state) {
    const Netlist netlist = ladderNetlist();
    const std::vector<double> frequencies = sweepFrequencies();
    const QuantityChoice voltage{PlotQuantity::voltage, LadderNodes, 1};
    ComplexMatrix matrix;
    NodeResponse response;
    double delay = 0;
    for (auto _ : state) {
        for (double f : frequencies) {
            const AnalysisOutcome outcome =
                solveQuantity(matrix, netlist, voltage, angularFrequency(f, FrequencyUnit::hertz), response, &delay);
            benchmark::DoNotOptimize(outcome);
        }
        benchmark::DoNotOptimize(response);
        benchmark::DoNotOptimize(delay);
    }
    state.SetItemsProcessed(state.iterations() * SweepPoints);
}
BENCHMARK(sweepOf551PointsWithGroupDelayOnTheLadder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tirenka::bench
