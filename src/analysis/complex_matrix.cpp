/*
 * Keeps the system in one row-major array of (n+1) squared cells, so that row and column numbers
 * index the cells directly.
 */
#include "analysis/complex_matrix.h"

#include <algorithm>
#include <utility>

namespace tirenka {

void ComplexMatrix::reset(int unknownCount) {
    // A negative count becomes 0, which leaves only row and column 0.
    n_ = std::max(unknownCount, 0);
    stride_ = static_cast<size_t>(n_) + 1;
    cells_.assign(stride_ * stride_, Complex{});
}

void ComplexMatrix::swapRows(int r1, int r2) {
    for (int c = 0; c <= n_; ++c) std::swap(at(r1, c), at(r2, c));
}

void ComplexMatrix::swapColumns(int c1, int c2) {
    // Row 0 stays in place because it holds no equation.
    for (int r = 1; r <= n_; ++r) std::swap(at(r, c1), at(r, c2));
}

}  // namespace tirenka
