/*
 * Finds K in logarithms: gainCheckFrequencies spreads GainCheckPoints angular frequencies evenly
 * in log over the roots' decades and nudges each off any root. fitGain solves the netlist at each
 * through one shared ComplexMatrix and subtracts the roots' log rational part to get ln K. It
 * takes the median and forces its phase to 0 or pi. It then checks every frequency against that
 * value within GainCheckTolerance. transferMismatch applies the same comparison to one given gain
 * and solved h.
 */
#include "analysis/poles/transfer_gain.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>
#include <numbers>

#include "analysis/solver/complex_matrix.h"

namespace tirenka {

namespace {

using Log = std::complex<double>;

// A frequency nearer a root than this fraction of itself is moved, a step at a time.
constexpr double Clearance = 0.05;
// Sixty steps of 2^(1/10) raise a frequency at most 2^6 = 64 times; one still near a root after
// that is kept where it ended.
constexpr double Step = 1.0717734625362931;  // 2^(1/10)
constexpr int MaxSteps = 60;
constexpr double Decade = 10;

std::complex<double> asStd(Complex a) { return {a.re, a.im}; }

// ln(prod(s - z) / prod(s - p)).
Log logRational(const TransferRoots& roots, Complex s) {
    // Summing logarithms instead of multiplying factors keeps many roots from overflowing or
    // underflowing a double; the principal branch may add multiples of 2 pi to the imaginary part,
    // which logDistance cancels through exp.
    Log sum = 0;
    for (Complex z : roots.zeros) sum += std::log(asStd(s) - asStd(z));
    for (Complex p : roots.poles) sum -= std::log(asStd(s) - asStd(p));
    return sum;
}

bool nearARoot(const TransferRoots& roots, double omega) {
    // Example: omega 100 and a root at -3 + 98j are sqrt(9 + 4) = 3.6 apart, below 0.05 * 100 = 5,
    // so omega is moved.
    const std::complex<double> s{0, omega};
    for (const std::vector<Complex>* list : {&roots.poles, &roots.zeros, &roots.avoided})
        for (Complex r : *list)
            if (std::abs(s - asStd(r)) < Clearance * omega) return true;
    return false;
}

// ln K as a frequency gives it.
std::optional<Log> logGainAt(ComplexMatrix& matrix, const Netlist& netlist, const QuantityChoice& choice,
                             const TransferRoots& roots, double omega) {
    NodeResponse h;
    // A zero response has no logarithm, so that frequency is skipped like an unsolved one.
    if (!solveQuantity(matrix, netlist, choice, omega, h).solved() || (h.re == 0 && h.im == 0)) return std::nullopt;
    return std::log(std::complex<double>{h.re, h.im}) - logRational(roots, {0, omega});
}

// |exp(a - b) - 1|: how far K a is from K b, relative.
double logDistance(Log a, Log b) { return std::abs(std::exp(a - b) - 1.0); }

}  // namespace

std::vector<double> gainCheckFrequencies(const TransferRoots& roots, double fallback) {
    double low = 0, high = 0;
    for (const std::vector<Complex>* list : {&roots.poles, &roots.zeros, &roots.avoided})
        for (Complex r : *list) {
            const double m = std::hypot(r.re, r.im);
            if (m == 0) continue;
            // A low of 0 means none found yet; zero-modulus roots are skipped because the log
            // spread needs a positive lower end.
            low = low == 0 ? m : std::min(low, m);
            high = std::max(high, m);
        }
    // Without a nonzero root, fallback 1e3 gives the range 1e2..1e4 after the decade margins.
    if (low == 0) low = high = fallback;
    low /= Decade;
    high *= Decade;
    std::vector<double> omegas;
    for (int i = 0; i < GainCheckPoints; ++i) {
        // (i + 0.5) / N puts each point mid-interval in log, never at an end: low 1, high 1e4, N
        // 20 gives 10^0.1 = 1.26 first.
        double omega = low * std::pow(high / low, (i + 0.5) / GainCheckPoints);
        for (int step = 0; step < MaxSteps && nearARoot(roots, omega); ++step) omega *= Step;
        // A frequency pushed to infinity by the steps is dropped.
        if (std::isfinite(omega)) omegas.push_back(omega);
    }
    return omegas;
}

double transferMismatch(const TransferRoots& roots, double gain, Complex s, Complex h) {
    // The log of a negative gain has imaginary part pi, so the sign enters the model.
    const Log model = std::log(std::complex<double>(gain)) + logRational(roots, s);
    return logDistance(std::log(asStd(h)), model);
}

GainFit fitGain(const Netlist& netlist, const QuantityChoice& choice, const TransferRoots& roots, double fallback) {
    ComplexMatrix matrix;
    std::vector<Log> found;
    for (double omega : gainCheckFrequencies(roots, fallback))
        if (const std::optional<Log> k = logGainAt(matrix, netlist, choice, roots, omega)) found.push_back(*k);
    // Too few answers would check nothing.
    if (found.size() < GainCheckPoints / 2) return {};
    // The median modulus, made real: K is real wherever the roots are right.
    std::vector<Log> sorted = found;
    // Ordering by real part ranks by log modulus, so the median is taken on |K|.
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end(),
                     [](Log a, Log b) { return a.real() < b.real(); });
    const Log median = sorted[sorted.size() / 2];
    // A phase whose cosine is negative lies nearer pi than 0 modulo 2 pi: 3.1 gives pi, a negative
    // gain.
    const Log k{median.real(), std::cos(median.imag()) < 0 ? std::numbers::pi : 0.0};
    GainFit fit;
    fit.agrees = std::all_of(found.begin(), found.end(), [&](Log a) { return logDistance(a, k) <= GainCheckTolerance; });
    const double modulus = std::exp(k.real());
    // isnormal refuses an exp that underflowed to 0 or a subnormal and one that overflowed to
    // infinity; agrees is reported either way.
    if (std::isnormal(modulus) && modulus <= DBL_MAX) fit.gain = k.imag() == 0 ? modulus : -modulus;
    return fit;
}

}  // namespace tirenka
