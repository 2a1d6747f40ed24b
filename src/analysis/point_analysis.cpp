/*
 * Converts between the user's frequency unit and rad/s, multiplying hertz by 2 pi and passing any
 * other unit through, and hands the converted frequency to the solver.
 */
#include "analysis/point_analysis.h"

namespace tirenka {

namespace {

constexpr double Pi = 3.141592653589793;

}  // namespace

double angularFrequency(double frequency, FrequencyUnit unit) {
    // For example, 1 kHz gives omega = 6283.19 rad/s.
    return unit == FrequencyUnit::hertz ? frequency * 2 * Pi : frequency;
}

double frequencyInUnit(double omega, FrequencyUnit unit) {
    return unit == FrequencyUnit::hertz ? omega / (2 * Pi) : omega;
}

AnalysisOutcome solveChosen(SweepSolver& solver, const Netlist& netlist, const Settings& settings, double frequency,
                            NodeResponse& response, double* groupDelay) {
    return solver.solve(netlist, QuantityChoice::of(settings), angularFrequency(frequency, settings.frequencyUnit),
                        response, groupDelay);
}

}  // namespace tirenka
