#pragma once
// K of H(s) = K prod(s - z) / prod(s - p), from the solver's H at frequencies away from
// every root, and the check that the roots are right: each of those frequencies must
// give the same real K. Worked in logarithms, so that a K no double holds is still
// checked.
#include <optional>
#include <vector>

#include "analysis/complex.h"
#include "analysis/netlist.h"
#include "analysis/solver/quantity_solve.h"

namespace tirenka {

// The largest relative difference between K prod / prod and the solved H that counts as
// the same.
inline constexpr double GainCheckTolerance = 1e-9;
inline constexpr int GainCheckPoints = 20;

struct TransferRoots {
    const std::vector<Complex>& poles;
    const std::vector<Complex>& zeros;
    const std::vector<Complex>& avoided;  // roots of neither that the solver may not meet
};

// Angular frequencies spread over the decades of the roots and a decade beyond, each
// moved off any root it falls near; `fallback` places them when there is no root.
std::vector<double> gainCheckFrequencies(const TransferRoots& roots, double fallback);

// The relative difference of K prod(s - z) / prod(s - p) from h at s.
double transferMismatch(const TransferRoots& roots, double gain, Complex s, Complex h);

struct GainFit {
    bool agrees = false;          // every frequency gave K within the tolerance
    std::optional<double> gain;   // nothing when a double cannot hold K
};

GainFit fitGain(const Netlist& netlist, const QuantityChoice& choice, const TransferRoots& roots, double fallback);

}  // namespace tirenka
