#include "analysis/point_analysis.h"

#include <algorithm>
#include <cmath>


namespace tirenka {

namespace {

constexpr double Pi = 3.141592653589793;

}  // namespace

// Far outside every node number, yet safe to round to an int.
int nearestNode(double analysisNode) {
    if (std::isnan(analysisNode)) return 0;
    return static_cast<int>(std::lround(std::clamp(analysisNode, -1e6, 1e6)));
}

double angularFrequency(double frequency, FrequencyUnit unit) {
    return unit == FrequencyUnit::hertz ? frequency * 2 * Pi : frequency;
}

AnalysisOutcome solveChosen(SweepSolver& solver, const Netlist& netlist, const Settings& settings, double frequency,
                            NodeResponse& response, double* groupDelay) {
    return solver.solve(netlist, QuantityChoice::of(settings), angularFrequency(frequency, settings.frequencyUnit),
                        response, groupDelay);
}

}  // namespace tirenka
