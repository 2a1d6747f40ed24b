#pragma once
// Fills the nodal system at one angular frequency, each component adding its stamp.
#include <vector>

#include "analysis/analysis_outcome.h"
#include "analysis/netlist.h"
#include "analysis/solver/complex_matrix.h"

namespace tirenka {

// Sizes the matrix to the netlist's unknowns and stamps every entry in order. On an
// invalid transformer or parameter it stops at that element and says which, and the
// system must not be solved.
AnalysisOutcome assembleMatrix(const Netlist& netlist, double omega, ComplexMatrix& matrix);

// product := dA/d(omega) x, A the matrix assembleMatrix builds at omega and x its
// unknowns by number (index 0 unused). Needs no matrix of its own.
AnalysisOutcome multiplyDerivative(const Netlist& netlist, double omega, const std::vector<Complex>& x,
                                   std::vector<Complex>& product);

// A cell a stamp writes, in unknown numbers (row, column; column 0 the right-hand
// side), with what it adds there at the omega it was recorded at; and the place its
// value is kept in a planned solve.
struct StampCell {
    int row = 0;
    int column = 0;
    int slot = -1;
    size_t entry = 0;
    int term = -1;  // the entry's varying term it comes from (varying_terms.h); -1 none
    int sign = 1;
    Complex value;  // signed as added
    Complex rate;   // the term's derivative by omega, unsigned

    // The same at every omega.
    bool constant() const { return term < 0; }
};

// The cells assembleMatrix writes at omega, one per term it adds, in order.
AnalysisOutcome recordStampCells(const Netlist& netlist, double omega, std::vector<StampCell>& cells);

}  // namespace tirenka
