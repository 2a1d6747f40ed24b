#pragma once
// The poles and zeros of the quantity the plot shows, H(s) = K prod(s - z) / prod(s - p)
// with s in rad/s and K real, in lowest terms: a pole and a zero that coincide cancel
// and are listed apart. The poles of V(n) and Z(n) are the finite roots of the circuit's
// pencil, their zeros those of the pencil bordered with the input column and the output
// row; a ratio's zeros are V(n)'s bordered roots and its poles V(r)'s. K comes from the
// solver, and the whole answer is checked against it away from the roots.
#include <optional>
#include <vector>

#include "analysis/analysis_outcome.h"
#include "analysis/complex.h"
#include "analysis/netlist.h"
#include "analysis/solver/quantity_solve.h"

namespace tirenka {

enum class PoleZeroStatus {
    exact,            // K prod / prod is the solved H wherever it was checked
    inexact,          // it is not: the roots are not to be shown
    identicallyZero,  // H is 0 at every frequency: no roots and no K
};

struct PoleZeros {
    PoleZeroStatus status = PoleZeroStatus::exact;
    // In rad/s, each as often as it repeats, sorted by |s|, then imaginary, then real part.
    std::vector<Complex> poles;
    std::vector<Complex> zeros;
    std::vector<Complex> cancelled;  // where a pole and a zero met
    std::optional<double> gain;      // K; nothing when a double cannot hold it
};

struct PoleZeroAnalysis {
    AnalysisOutcome outcome;  // why there is no answer: the solver's reasons
    std::optional<PoleZeros> result;
};

PoleZeroAnalysis analysePoleZeros(const Netlist& netlist, const QuantityChoice& choice);

// |s|, in rad/s.
double naturalFrequency(Complex root);
// Q = |s| / (-2 Re s) of a complex root (infinite on the j omega axis, negative beyond
// it); nothing for a real one.
std::optional<double> qualityFactor(Complex root);
// In the right half-plane: a pole there makes the circuit unstable.
inline bool rightHalfPlane(Complex root) { return root.re > 0; }

}  // namespace tirenka
