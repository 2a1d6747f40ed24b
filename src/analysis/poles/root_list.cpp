/*
 * Tidies the QZ step's roots before they are shown. cleanRoot zeroes the parts that rounding left,
 * gatherMultipleRoots joins roots scattered from one multiple root, and cancelCommonRoots pairs
 * poles with zeros nearest first and sorts what remains. Every tolerance scales with the
 * characteristic frequency or with the roots' own moduli.
 */
#include "analysis/poles/root_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tirenka {

namespace {

double modulus(Complex a) { return std::hypot(a.re, a.im); }
double distance(Complex a, Complex b) { return std::hypot(a.re - b.re, a.im - b.im); }

// The smallest nonzero modulus among the roots; 0 when there is none.
double smallestRoot(const std::vector<Complex>& a, const std::vector<Complex>& b) {
    // Zero roots are skipped so that the floor stays a real scale. When every root is 0 the floor
    // is 0, and roots at the origin still cancel because their distance is 0.
    double smallest = 0;
    for (const std::vector<Complex>* list : {&a, &b})
        for (Complex r : *list)
            if (const double m = modulus(r); m > 0 && (smallest == 0 || m < smallest)) smallest = m;
    return smallest;
}

// How far apart rounding may scatter the roots of a k-fold root, as a fraction of their
// scale: (allowance x epsilon)^(1/k), the allowance for the condition of the pencil.
double scatterTolerance(size_t k) {
    // This is 1e4 times the double's epsilon. A simple root may stray about 2.2e-12 of its scale,
    // a double one 1.5e-6 and a triple one 1.3e-4.
    constexpr double Scatter = 1e4 * 2.220446049250313e-16;
    return std::pow(Scatter, 1.0 / static_cast<double>(k));
}

struct Cluster {
    std::vector<std::complex<double>> members;
    // Keeping the sum beside the members lets a union's mean be found without a rescan.
    std::complex<double> sum;

    std::complex<double> mean() const { return sum / static_cast<double>(members.size()); }
};

// How much of its tolerance the union of two clusters would use; above 1 it may not form.
double mergeRatio(const Cluster& a, const Cluster& b, double frequency) {
    const size_t k = a.members.size() + b.members.size();
    const std::complex<double> centre = (a.sum + b.sum) / static_cast<double>(k);
    // Below the frequency, the frequency itself is the scale, so roots near the origin are judged
    // against it rather than against their tiny moduli.
    const double allowed = scatterTolerance(k) * std::max(std::abs(centre), frequency);
    // Means more than twice the allowance apart are rejected at once; 2 is simply a value above 1.
    if (std::abs(a.mean() - b.mean()) > 2 * allowed) return 2;
    double radius = 0;
    for (const Cluster* c : {&a, &b})
        for (std::complex<double> m : c->members) radius = std::max(radius, std::abs(m - centre));
    // Example: roots at -1 +- 1e-7 j with frequency 1 give k = 2, centre -1, an allowance of
    // 1.49e-6 and a radius of 1e-7. The ratio is about 0.07, so they merge.
    return radius / allowed;
}

struct Pair {
    double distance;
    size_t pole;
    size_t zero;
};

}  // namespace

Complex cleanRoot(std::complex<double> root, double frequency) {
    const double m = std::abs(root);
    if (m <= RoundingTolerance * frequency) return {};
    Complex r{root.real(), root.imag()};
    if (std::abs(r.re) <= RoundingTolerance * m) r.re = 0;
    if (std::abs(r.im) <= RoundingTolerance * m) r.im = 0;
    return r;
}

std::vector<std::complex<double>> gatherMultipleRoots(const std::vector<std::complex<double>>& roots,
                                                      double frequency) {
    std::vector<Cluster> clusters;
    for (std::complex<double> r : roots) clusters.push_back({{r}, r});
    // The closest union first, as long as one may form.
    for (;;) {
        // Starting best at 1 admits only unions within tolerance. With <=, a later pair of equal
        // ratio replaces an earlier one.
        double best = 1;
        size_t into = 0, from = 0;
        for (size_t i = 0; i < clusters.size(); ++i)
            for (size_t j = i + 1; j < clusters.size(); ++j)
                if (const double ratio = mergeRatio(clusters[i], clusters[j], frequency); ratio <= best)
                    best = ratio, into = i, from = j;
        // j starts at 1, so from is still 0 only when no pair qualified.
        if (from == 0) break;
        clusters[into].members.insert(clusters[into].members.end(), clusters[from].members.begin(),
                                      clusters[from].members.end());
        clusters[into].sum += clusters[from].sum;
        // Since into < from, erasing the later index leaves into pointing at the same cluster.
        clusters.erase(clusters.begin() + static_cast<long>(from));
    }
    std::vector<std::complex<double>> gathered;
    // Each cluster returns as its mean repeated once per member, so the number of roots is
    // unchanged.
    for (const Cluster& c : clusters) gathered.insert(gathered.end(), c.members.size(), c.mean());
    return gathered;
}

void sortRoots(std::vector<Complex>& roots) {
    std::sort(roots.begin(), roots.end(), [](Complex a, Complex b) {
        // Ties in modulus fall to the imaginary part, so a conjugate pair lists its
        // negative-imaginary member first.
        return std::make_tuple(modulus(a), a.im, a.re) < std::make_tuple(modulus(b), b.im, b.re);
    });
}

Cancellation cancelCommonRoots(const std::vector<Complex>& poles, const std::vector<Complex>& zeros) {
    const double floor = smallestRoot(poles, zeros);
    std::vector<Pair> pairs;
    for (size_t p = 0; p < poles.size(); ++p)
        for (size_t z = 0; z < zeros.size(); ++z) {
            const double d = distance(poles[p], zeros[z]);
            // The floor lets roots near the origin cancel against a scale the circuit has. With a
            // smallest root of 10, a pole at 0 and a zero at 5e-6 lie within 1e-6 x 10 and cancel.
            if (d <= CancelTolerance * std::max({modulus(poles[p]), modulus(zeros[z]), floor})) pairs.push_back({d, p, z});
        }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        // Breaking distance ties by index makes the pairing independent of how std::sort orders
        // equal elements.
        return std::tie(a.distance, a.pole, a.zero) < std::tie(b.distance, b.pole, b.zero);
    });
    std::vector<bool> poleUsed(poles.size()), zeroUsed(zeros.size());
    Cancellation out;
    for (const Pair& pair : pairs) {
        // Each pole and each zero cancels at most once, and a root already taken by a nearer pair
        // stays in its list.
        if (poleUsed[pair.pole] || zeroUsed[pair.zero]) continue;
        poleUsed[pair.pole] = zeroUsed[pair.zero] = true;
        const Complex p = poles[pair.pole], z = zeros[pair.zero];
        // The cancelled root is reported at the pair's midpoint.
        out.cancelled.push_back({(p.re + z.re) / 2, (p.im + z.im) / 2});
    }
    for (size_t p = 0; p < poles.size(); ++p)
        if (!poleUsed[p]) out.poles.push_back(poles[p]);
    for (size_t z = 0; z < zeros.size(); ++z)
        if (!zeroUsed[z]) out.zeros.push_back(zeros[z]);
    sortRoots(out.poles);
    sortRoots(out.zeros);
    sortRoots(out.cancelled);
    return out;
}

}  // namespace tirenka
