#include "analysis/poles/root_polish.h"

#include <algorithm>

#include <Eigen/LU>

namespace tirenka {

namespace {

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

// x and y solve A x = u and A^T y = u near a root of A(s) = G + s C; the root of the
// pencil nearest s is then s - (y^T A x) / (y^T C x), with y^T A x = y^T u. A real root
// is worked in real arithmetic, a quarter of the cost.
template <class Scalar>
Root step(const Eigen::MatrixXd& g, const Eigen::MatrixXd& c, Scalar s) {
    using Matrix = Eigen::Matrix<Scalar, Eigen::Dynamic, Eigen::Dynamic>;
    using Vector = Eigen::Matrix<Scalar, Eigen::Dynamic, 1>;
    const Eigen::PartialPivLU<Matrix> lu(Matrix(g.cast<Scalar>() + s * c.cast<Scalar>()));
    const Vector u = Vector::Ones(g.rows());
    const Vector x = lu.solve(u);
    const Vector y = lu.transpose().solve(u);
    return Root(y.transpose() * u) / Root(y.transpose() * (c.cast<Scalar>() * x));
}

Root polished(const Eigen::MatrixXd& g, const Eigen::MatrixXd& c, Root s) {
    const Root change = s.imag() == 0 ? step(g, c, s.real()) : step(g, c, s);
    if (!std::isfinite(change.real()) || !std::isfinite(change.imag()) || std::abs(change) > LongestStep * std::abs(s))
        return s;
    return s - change;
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
