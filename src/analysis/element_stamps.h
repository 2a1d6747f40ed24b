#pragma once
// Fills the nodal system at one angular frequency, each component adding its stamp.
#include <vector>

#include "analysis/analysis_outcome.h"
#include "analysis/complex_matrix.h"
#include "analysis/netlist.h"

namespace tirenka {

// Where the stamps put their terms: a term y at (row, column), added with its sign.
class StampTarget {
public:
    virtual void add(int row, int column, Complex y, int sign) = 0;

protected:
    ~StampTarget() = default;
};

// Sizes the matrix to the netlist's unknowns and stamps every entry in order. On an
// invalid transformer or parameter it stops at that element and says which, and the
// system must not be solved.
AnalysisOutcome assembleMatrix(const Netlist& netlist, double omega, ComplexMatrix& matrix);

// product := dA/d(omega) x, A the matrix assembleMatrix builds at omega and x its
// unknowns by number (index 0 unused). Needs no matrix of its own.
AnalysisOutcome multiplyDerivative(const Netlist& netlist, double omega, const std::vector<Complex>& x,
                                   std::vector<Complex>& product);

}  // namespace tirenka
