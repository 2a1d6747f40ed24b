#pragma once
// The nodal system after `eliminate`: row i holds the unknowns of columns 1..i (a lower
// triangle), and the multipliers of step k stay in column k above the diagonal. So the
// whole solution is one substitution away, and another right-hand side needs no second
// elimination.
#include <vector>

#include "analysis/complex_matrix.h"

namespace tirenka {

// Every unknown, by number (index 0 unused), from the eliminated right-hand side.
std::vector<Complex> substituteAll(const ComplexMatrix& eliminated, int analysisNode);

// The unknowns of A y = b with the factors `eliminate` left; b by equation row (index 0
// unused), `pivots` as it recorded them.
std::vector<Complex> solveWithFactors(const ComplexMatrix& eliminated, const std::vector<int>& pivots,
                                      int analysisNode, std::vector<Complex> b);

}  // namespace tirenka
