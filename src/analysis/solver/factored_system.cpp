#include "analysis/solver/factored_system.h"

#include <utility>

namespace tirenka {

namespace {

// The lower triangle solved from row 1 down; then column 1 goes back to the analysis
// node it stood for (eliminate exchanged the two).
std::vector<Complex> substitute(const ComplexMatrix& m, int analysisNode, std::vector<Complex> b) {
    const int n = m.unknownCount();
    std::vector<Complex> y(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        Complex sum = b[static_cast<size_t>(i)];
        m.forEachInRow(i, i, [&](int j) {
            if (j > 0) subtractProduct(sum, m.at(i, j), y[static_cast<size_t>(j)]);
        });
        y[static_cast<size_t>(i)] = complexDivide(sum, m.at(i, i));
    }
    if (analysisNode != 1) std::swap(y[1], y[static_cast<size_t>(analysisNode)]);
    return y;
}

}  // namespace

std::vector<Complex> substituteAll(const ComplexMatrix& m, int analysisNode) {
    std::vector<Complex> b(static_cast<size_t>(m.unknownCount()) + 1);
    for (int i = 1; i <= m.unknownCount(); ++i) b[static_cast<size_t>(i)] = m.at(i, 0);
    return substitute(m, analysisNode, std::move(b));
}

// The row exchanges first, in the order they were made: the multipliers moved with their
// rows, so they stand where the exchanged right-hand side needs them.
std::vector<Complex> solveWithFactors(const ComplexMatrix& m, const std::vector<int>& pivots, int analysisNode,
                                      std::vector<Complex> b) {
    const int n = m.unknownCount();
    for (int k = n; k >= 1; --k) {
        const int p = pivots[static_cast<size_t>(n - k)];
        if (p != k) std::swap(b[static_cast<size_t>(k)], b[static_cast<size_t>(p)]);
    }
    for (int k = n; k >= 1; --k) {
        const Complex pivot = m.at(k, k);
        const Complex bk = b[static_cast<size_t>(k)];
        m.forEachInColumn(k, k, [&](int i) {
            if (i > 0 && isNonZero(m.at(i, k))) subtractProduct(b[static_cast<size_t>(i)], complexDivide(m.at(i, k), pivot), bk);
        });
    }
    return substitute(m, analysisNode, std::move(b));
}

}  // namespace tirenka
