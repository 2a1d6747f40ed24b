#pragma once
// Lists of roots in rad/s: their order, what rounding leaves on them, and the pairs of a
// pole and a zero that cancel.
#include <complex>
#include <vector>

#include "analysis/complex.h"

namespace tirenka {

// A pole and a zero closer than this fraction of the larger of their moduli and the
// smallest nonzero root of the circuit cancel. Simple roots come out of the QZ step
// within about 1e-13 of their modulus and double ones within 1e-8, so cancelling pairs
// meet well within it; a pole and a zero a millionth apart shape H nowhere but within
// that distance of them.
inline constexpr double CancelTolerance = 1e-6;

// Parts of a root smaller than this fraction of its pencil's characteristic frequency
// are rounding, as is a real part this much smaller than the root's modulus: a root at
// the origin comes out at about 1e-16 of the frequency and a pair on the j omega axis with
// a real part of about 1e-16 of its modulus, which would read as an unstable pole or an
// endless Q.
inline constexpr double RoundingTolerance = 1e-12;

// The root with rounding taken off, from a root of a pencil whose characteristic
// frequency is `frequency`.
Complex cleanRoot(std::complex<double> root, double frequency);

// Rounding scatters a k-fold root into k roots about (1e-16)^(1/k) of the frequency apart
// (half-way round a double root at the origin lies +-1e-8 j of it), while their mean
// stays put. Roots that lie so close together, by that measure, are taken as one root k
// times over, at their mean; the rest are returned as they are.
std::vector<std::complex<double>> gatherMultipleRoots(const std::vector<std::complex<double>>& roots,
                                                      double frequency);

// By |s|, then imaginary part, then real part.
void sortRoots(std::vector<Complex>& roots);

struct Cancellation {
    std::vector<Complex> poles;
    std::vector<Complex> zeros;
    std::vector<Complex> cancelled;  // the mean of each pair
};

// Pairs are taken nearest first. Every list comes out sorted.
Cancellation cancelCommonRoots(const std::vector<Complex>& poles, const std::vector<Complex>& zeros);

}  // namespace tirenka
