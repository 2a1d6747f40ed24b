#include "analysis/poles/root_polish.h"

#include <algorithm>

#include <Eigen/LU>

namespace tirenka {

namespace {

using Eigen::MatrixXcd;
using Eigen::VectorXcd;
using Root = std::complex<double>;

// A root nearer another than this fraction of its modulus is not polished.
constexpr double Isolation = 1e-3;
// A step longer than this fraction of the root's modulus went elsewhere and is refused.
constexpr double LongestStep = 1e-6;

bool isolated(const std::vector<Root>& roots, size_t i) {
    const double scale = std::abs(roots[i]);
    for (size_t j = 0; j < roots.size(); ++j)
        if (j != i && std::abs(roots[j] - roots[i]) < Isolation * scale) return false;
    return true;
}

// x and y solve A x = u and A^H y = u near a root of A(s) = G + s C; the root of the
// pencil nearest s is then s - (y^H A x) / (y^H C x), with y^H A x = y^H u.
Root polished(const Eigen::MatrixXd& g, const Eigen::MatrixXd& c, Root s) {
    const MatrixXcd a = g.cast<Root>() + s * c.cast<Root>();
    const Eigen::PartialPivLU<MatrixXcd> lu(a);
    const VectorXcd u = VectorXcd::Ones(g.rows());
    const VectorXcd x = lu.solve(u);
    const VectorXcd y = lu.adjoint().solve(u);
    const Root step = y.dot(u) / y.dot(c.cast<Root>() * x);
    if (!std::isfinite(step.real()) || !std::isfinite(step.imag()) || std::abs(step) > LongestStep * std::abs(s))
        return s;
    return s - step;
}

}  // namespace

void polishRoots(const Eigen::MatrixXd& g, const Eigen::MatrixXd& c, std::vector<Root>& roots) {
    std::vector<Root> out = roots;
    for (size_t i = 0; i < roots.size(); ++i) {
        // The lower root of a pair follows the upper one.
        if (roots[i].imag() < 0 || !isolated(roots, i)) continue;
        const Root p = polished(g, c, roots[i]);
        out[i] = roots[i].imag() == 0 ? Root(p.real(), 0) : p;
        const auto partner = std::find(roots.begin(), roots.end(), std::conj(roots[i]));
        if (roots[i].imag() > 0 && partner != roots.end()) out[static_cast<size_t>(partner - roots.begin())] = std::conj(out[i]);
    }
    roots = std::move(out);
}

}  // namespace tirenka
