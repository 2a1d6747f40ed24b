#pragma once
// Eliminates the nodal system down to the analysis node's voltage and reads it off.
#include <optional>
#include <vector>

#include "analysis/analysis_outcome.h"
#include "analysis/netlist.h"
#include "analysis/solver/complex_matrix.h"

namespace tirenka {

struct NodeResponse {
    double module = 0;  // |V|, volts
    double phase = 0;   // degrees, in (-180, 180]
    double re = 0;
    double im = 0;
};

// Degrees in (-180, 180]; the negative real axis is +180 and 0 + j0 is 0.
double phaseDegrees(Complex x);

// Module and phase of a value; nothing when it is no finite number.
std::optional<NodeResponse> responseOf(Complex x);

// Brings unknown `analysisNode` to column 1 and eliminates unknowns n down to 1 with
// partial pivoting, leaving S[1][1] x1 = S[1][0]. False on a zero pivot (a singular
// system) or a pivot whose magnitude the real type cannot hold. `pivots`, when given,
// receives the row exchanged with row k at each step k = n, n-1, ..., 1, so that the
// kept factors solve other right-hand sides (factored_system.h).
bool eliminate(ComplexMatrix& matrix, int analysisNode, std::vector<int>* pivots = nullptr);

// numerator / denominator as a response; nothing when the denominator is zero or the
// quotient is no finite number.
std::optional<NodeResponse> responseOfQuotient(Complex numerator, Complex denominator);

// Module and phase of x1 from the reduced row 1; nothing when S[1][1] is zero or the
// quotient is no finite number.
std::optional<NodeResponse> readAnalysisNode(const ComplexMatrix& matrix);

// Assembles at omega (rad/s), eliminates and reads node `analysisNode` (1..nodeCount).
// `response` is written only when the outcome is solved. A netlist without an
// independent source is refused before anything is solved; a singular system comes
// with its cause where the connections show one (singular_cause.h).
// `pivots` as for eliminate.
AnalysisOutcome solveAtFrequency(ComplexMatrix& matrix, const Netlist& netlist, int analysisNode, double omega,
                                 NodeResponse& response, std::vector<int>* pivots = nullptr);

}  // namespace tirenka
