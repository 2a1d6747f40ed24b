#pragma once
// The solve of one plot column or of the specific frequency, from a frequency in the
// user's unit.
#include "analysis/solver/sweep_solver.h"
#include "core/settings.h"

namespace tirenka {

double angularFrequency(double frequency, FrequencyUnit unit);
// The other way: an angular frequency in the user's unit.
double frequencyInUnit(double omega, FrequencyUnit unit);

// The quantity the settings choose, at a frequency in their unit; the group delay too
// when `groupDelay` is given.
AnalysisOutcome solveChosen(SweepSolver& solver, const Netlist& netlist, const Settings& settings, double frequency,
                            NodeResponse& response, double* groupDelay = nullptr);

}  // namespace tirenka
