/*
 * Keeps the system as (n + 1)^2 dense cells plus one bit mask per row and per column, each words_
 * words long, recording written cells. reset, the swaps and the scans visit only the set bits of
 * these masks. Row masks and column masks describe the same cells transposed, so every swap
 * updates both.
 */
#include "analysis/solver/complex_matrix.h"

#include <algorithm>
#include <utility>

namespace tirenka {

void ComplexMatrix::reset(int unknownCount) {
    const int n = std::max(unknownCount, 0);
    // An empty cells_ means first use; example: 100 unknowns give stride 101 and 2 mask words per
    // line.
    if (n != n_ || cells_.empty()) {
        n_ = n;
        stride_ = static_cast<size_t>(n) + 1;
        words_ = (stride_ + 63) / 64;
        cells_.assign(stride_ * stride_, Complex{});
        rowMasks_.assign(stride_ * words_, 0);
        columnMasks_.assign(stride_ * words_, 0);
        return;
    }
    // Cells are zeroed through the masks before the masks are cleared, since the scan reads them.
    for (int r = 0; r <= n_; ++r) forEachInRow(r, n_ + 1, [&](int c) { cells_[index(r, c)] = Complex{}; });
    std::fill(rowMasks_.begin(), rowMasks_.end(), 0);
    std::fill(columnMasks_.begin(), columnMasks_.end(), 0);
}

void ComplexMatrix::swapBits(std::vector<uint64_t>& masks, const std::vector<uint64_t>& lines, int a, int b) {
    // Only the lines that either of the two exchanged lines mentions can change.
    forEachBit(line(lines, a), line(lines, b), n_ + 1, [&](int x) {
        // A line marking both or neither of a and b is unchanged by the exchange; otherwise
        // flipping both bits moves the mark.
        if (marked(masks, x, a) == marked(masks, x, b)) return;
        masks[word(x, a)] ^= bitOf(a);
        masks[word(x, b)] ^= bitOf(b);
    });
}

void ComplexMatrix::swapMaskLines(std::vector<uint64_t>& lines, std::vector<uint64_t>& crossing, int a, int b) {
    // Exchanging two rows exchanges bits a and b in each column mask they mention, and vice versa.
    swapBits(crossing, lines, a, b);
    const auto start = [&](int l) {
        return lines.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(l) * words_);
    };
    std::swap_ranges(start(a), start(a + 1), start(b));
}

// Cells outside both rows' masks are zero in both: only the written ones move.
void ComplexMatrix::swapRows(int r1, int r2) {
    // Both rows' masks are joined so a cell written in either one moves.
    forEachBit(line(rowMasks_, r1), line(rowMasks_, r2), n_ + 1,
               [&](int c) { std::swap(cells_[index(r1, c)], cells_[index(r2, c)]); });
    swapMaskLines(rowMasks_, columnMasks_, r1, r2);
}

void ComplexMatrix::swapColumns(int c1, int c2) {
    forEachBit(line(columnMasks_, c1), line(columnMasks_, c2), n_ + 1,
               [&](int r) { std::swap(cells_[index(r, c1)], cells_[index(r, c2)]); });
    swapMaskLines(columnMasks_, rowMasks_, c1, c2);
}

}  // namespace tirenka
