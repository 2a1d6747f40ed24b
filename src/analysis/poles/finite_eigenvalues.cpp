#include "analysis/poles/finite_eigenvalues.h"

#include <algorithm>
#include <optional>

#include <Eigen/Eigenvalues>
#include <Eigen/QR>

namespace tirenka {

namespace {

using Eigen::Index;
using Eigen::MatrixXd;
using Status = FiniteEigenvalues::Status;

// What is left on R's diagonal at or below this fraction of the pencil's norm is zero:
// rounding leaves about 1e-16 of it where the circuit has an exact zero, while a real
// capacitor a million times smaller than the rest still stands well above it.
constexpr double RankTolerance = 1e-12;

// An orthogonal basis whose first `rank` columns span the columns of m and whose others
// span the rest. QR with column pivoting (a step cheaper than the SVD, and the SVD of
// Eigen 3.4 reads out of bounds on some inputs): its pivoting keeps R's diagonal
// descending, so the rank is where it falls to zero.
struct RangeSplit {
    MatrixXd basis;
    Index rank = 0;
};

RangeSplit rangeOf(const MatrixXd& m, double zero) {
    const Eigen::ColPivHouseholderQR<MatrixXd> qr(m);
    const auto diagonal = qr.matrixR().diagonal();
    Index rank = 0;
    while (rank < diagonal.size() && std::abs(diagonal(rank)) > zero) ++rank;
    return {qr.householderQ(), rank};
}

// Eigen's solver asserts, in a build with assertions, when its info() is asked after the
// QZ iteration gave up; the iteration's own status says the same without asserting.
class QzSolver : public Eigen::GeneralizedEigenSolver<MatrixXd> {
public:
    bool converged() const { return m_realQZ.info() == Eigen::Success; }
};

// The generalised eigenvalues of (A, B) as alpha / beta; nothing when the QZ iteration
// gives up.
std::optional<std::vector<std::complex<double>>> qzEigenvalues(const MatrixXd& a, const MatrixXd& b) {
    QzSolver qz;
    qz.compute(a, b, false);
    if (!qz.converged()) return std::nullopt;
    std::vector<std::complex<double>> values;
    for (Index i = 0; i < a.rows(); ++i) values.push_back(qz.alphas()(i) / qz.betas()(i));
    return values;
}

// G v = s (-C) v. Eigen's QZ iteration can stall on a defective multiple root (three equal
// buffered RC sections make one) where the transposed pencil, with the same roots, does
// not.
FiniteEigenvalues rootsOfRegular(const MatrixXd& g, const MatrixXd& c) {
    FiniteEigenvalues out;
    if (g.rows() == 0) return out;
    std::optional<std::vector<std::complex<double>>> values = qzEigenvalues(g, -c);
    if (!values) values = qzEigenvalues(g.transpose(), -c.transpose());
    if (!values) return {Status::noConvergence, {}};
    for (std::complex<double> root : *values)
        if (std::isfinite(root.real()) && std::isfinite(root.imag())) out.values.push_back(root);
    return out;
}

// One step, orthogonal throughout. With U^T C = [C1; 0] (C1 of full row rank r), the
// rows U^T G below r carry no s: G2 x = 0. Where G2 has full row rank, Z = [N, R] with N
// its null space turns the pencil block triangular, U^T (G + s C) Z = [A(s) *; 0 G2 R],
// G2 R nonsingular, so the finite roots are those of A(s) = U^T (G + s C) N, r x r, the
// rows above. Where G2 has not, the pencil is singular. False when the s part is
// nonsingular already, or when the pencil is found singular (`singular` set).
bool reduceStep(MatrixXd& g, MatrixXd& c, double zero, bool& singular) {
    const Index n = g.rows();
    const RangeSplit cRange = rangeOf(c, zero);
    const Index r = cRange.rank;
    if (r == n) return false;
    const MatrixXd rowsG = cRange.basis.transpose() * g;
    // The null space of G2 is the complement of the range of its transpose.
    const RangeSplit algebraic = rangeOf(rowsG.bottomRows(n - r).transpose(), zero);
    if (algebraic.rank < n - r) return singular = true, false;
    const MatrixXd null = algebraic.basis.rightCols(r);
    g = rowsG.topRows(r) * null;
    c = (cRange.basis.leftCols(r).transpose() * c) * null;
    return true;
}

}  // namespace

FiniteEigenvalues finiteEigenvalues(MatrixXd g, MatrixXd c) {
    const double zero = RankTolerance * std::max(g.norm(), c.norm());
    bool singular = false;
    while (g.rows() > 0 && reduceStep(g, c, zero, singular)) {
    }
    if (singular) return {Status::singularPencil, {}};
    return rootsOfRegular(g, c);
}

}  // namespace tirenka
