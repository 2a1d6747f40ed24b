#pragma once
// Fills the nodal system at one angular frequency, each component adding its stamp.
#include <vector>

#include "analysis/analysis_outcome.h"
#include "analysis/complex_matrix.h"
#include "analysis/netlist.h"

namespace tirenka {

// Sizes the matrix to the netlist's unknowns and stamps every entry in order. On an
// invalid transformer or parameter it stops at that element and says which, and the
// system must not be solved.
AnalysisOutcome assembleMatrix(const Netlist& netlist, double omega, ComplexMatrix& matrix);

// product := dA/d(omega) x, A the matrix assembleMatrix builds at omega and x its
// unknowns by number (index 0 unused). Needs no matrix of its own.
AnalysisOutcome multiplyDerivative(const Netlist& netlist, double omega, const std::vector<Complex>& x,
                                   std::vector<Complex>& product);

}  // namespace tirenka
