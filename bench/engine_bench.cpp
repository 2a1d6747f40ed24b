// Solver speed on the 38-node ladder: one point searched as a single solve is, one point
// along the sweep's plan, and the plot's whole sweep (planning included), plain and with
// the group delay (a second substitution and the derivative's product a point). Then the
// time a point takes against the node count, for the ladder and for a two-dimensional
// RC mesh, whose elimination fills in.
#include <benchmark/benchmark.h>

#include "analysis/point_analysis.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis/solver/sweep_solver.h"
#include "ladder_circuit.h"

namespace tirenka::bench {
namespace {

constexpr double Omega = 6283.185307179586;

void searchedSolveOnTheLadder(benchmark::State& state) {
    const Netlist netlist = ladderNetlist();
    ComplexMatrix matrix;
    NodeResponse response;
    for (auto _ : state) {
        const AnalysisOutcome outcome = solveAtFrequency(matrix, netlist, LadderNodes, Omega, response);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(searchedSolveOnTheLadder);

void plannedSolveOnTheLadder(benchmark::State& state) {
    const Netlist netlist = ladderNetlist();
    const QuantityChoice voltage{PlotQuantity::voltage, LadderNodes, 1};
    SweepSolver solver;
    NodeResponse response;
    for (auto _ : state) {
        const AnalysisOutcome outcome = solver.solve(netlist, voltage, Omega, response);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(response);
    }
    state.counters["searched"] = static_cast<double>(solver.counts().searched);
}
BENCHMARK(plannedSolveOnTheLadder);

// A fresh solver each sweep, so the plan is made within the time.
void sweep(benchmark::State& state, const Netlist& netlist, int node, bool groupDelay) {
    const std::vector<double> frequencies = sweepFrequencies();
    const QuantityChoice voltage{PlotQuantity::voltage, node, 1};
    NodeResponse response;
    double delay = 0;
    long searched = 0;
    for (auto _ : state) {
        SweepSolver solver;
        for (double f : frequencies) {
            const AnalysisOutcome outcome = solver.solve(netlist, voltage, angularFrequency(f, FrequencyUnit::hertz),
                                                         response, groupDelay ? &delay : nullptr);
            benchmark::DoNotOptimize(outcome);
        }
        searched = solver.counts().searched;
        benchmark::DoNotOptimize(response);
        benchmark::DoNotOptimize(delay);
    }
    state.SetItemsProcessed(state.iterations() * SweepPoints);
    state.counters["searched"] = static_cast<double>(searched);
}

void sweepOf551PointsOnTheLadder(benchmark::State& state) { sweep(state, ladderNetlist(), LadderNodes, false); }
BENCHMARK(sweepOf551PointsOnTheLadder)->Unit(benchmark::kMicrosecond);

void sweepOf551PointsWithGroupDelayOnTheLadder(benchmark::State& state) {
    sweep(state, ladderNetlist(), LadderNodes, true);
}
BENCHMARK(sweepOf551PointsWithGroupDelayOnTheLadder)->Unit(benchmark::kMicrosecond);

// Items are points: items_per_second gives the time a point takes.
void ladderOfNodes(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    sweep(state, ladderNetlist(nodes), nodes, false);
}
BENCHMARK(ladderOfNodes)->Arg(10)->Arg(20)->Arg(38)->Arg(76)->Arg(152)->Unit(benchmark::kMicrosecond);

void meshOfNodes(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    sweep(state, meshNetlist(nodes), nodes, false);
}
BENCHMARK(meshOfNodes)->Arg(10)->Arg(20)->Arg(38)->Arg(76)->Arg(152)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tirenka::bench
