#pragma once
// The solve of one plot column or of the specific frequency, from a frequency in the
// user's unit.
#include "analysis/solver.h"
#include "core/settings.h"

namespace tirenka {

double angularFrequency(double frequency, FrequencyUnit unit);

// analysisNode is the setting as stored, rounded to the nearest node, halves away from 0.
AnalysisOutcome solvePoint(ComplexMatrix& matrix, const Netlist& netlist, double analysisNode, double frequency,
                           FrequencyUnit unit, NodeResponse& response);

}  // namespace tirenka
