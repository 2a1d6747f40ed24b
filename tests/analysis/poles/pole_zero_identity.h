#pragma once
// The check every pole-zero answer must pass: K prod(s - z) / prod(s - p) against the
// solver's H at s = j omega, over the decades of the roots and one beyond, away from them.
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "analysis/poles/pole_zero_analysis.h"
#include "analysis/solver/complex_matrix.h"
#include "analysis/solver/quantity_solve.h"

namespace tirenka::test {

struct IdentityCheck {
    int points = 0;      // frequencies where the solver answered
    double worst = 0;    // the largest relative difference there
};

inline IdentityCheck checkIdentity(const Netlist& netlist, const QuantityChoice& choice, const PoleZeros& roots,
                                   int frequencies = 20) {
    std::vector<std::complex<double>> all;
    for (const std::vector<Complex>* list : {&roots.poles, &roots.zeros, &roots.cancelled})
        for (Complex r : *list) all.emplace_back(r.re, r.im);
    double low = 1, high = 1;
    bool any = false;
    for (std::complex<double> r : all)
        if (std::abs(r) > 0) {
            low = any ? std::min(low, std::abs(r)) : std::abs(r);
            high = any ? std::max(high, std::abs(r)) : std::abs(r);
            any = true;
        }
    low /= 10;
    high *= 10;
    IdentityCheck check;
    ComplexMatrix matrix;
    for (int i = 0; i < frequencies; ++i) {
        const double omega = low * std::pow(high / low, i / (frequencies - 1.0));
        const std::complex<double> s{0, omega};
        if (std::any_of(all.begin(), all.end(), [&](std::complex<double> r) { return std::abs(s - r) < 0.05 * omega; }))
            continue;
        NodeResponse h;
        if (!solveQuantity(matrix, netlist, choice, omega, h).solved()) continue;
        std::complex<double> model = roots.gain.value_or(NAN);
        for (Complex z : roots.zeros) model *= s - std::complex<double>(z.re, z.im);
        for (Complex p : roots.poles) model /= s - std::complex<double>(p.re, p.im);
        const std::complex<double> solved{h.re, h.im};
        check.worst = std::max(check.worst, std::abs(model - solved) / std::abs(solved));
        ++check.points;
    }
    return check;
}

}  // namespace tirenka::test
