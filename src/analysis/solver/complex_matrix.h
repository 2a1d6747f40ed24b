#pragma once
// The nodal system: rows and columns 1..n are the unknowns, column 0 the right-hand
// side. Sized for the netlist's own unknown count, so any number of sources fits.
// Every row and column keeps a mask of the cells ever written since the last reset,
// so that the sparse nodal matrix is cleared and scanned at the cost of its fill.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/complex.h"

namespace tirenka {

class ComplexMatrix {
public:
    // Clears rows and columns 0..unknownCount; reallocates only when the size changes.
    void reset(int unknownCount);

    int unknownCount() const { return n_; }
    const Complex& at(int row, int column) const { return cells_[index(row, column)]; }
    // For writing: the cell joins its row's and column's masks.
    Complex& at(int row, int column) {
        mark(rowMasks_, row, column);
        mark(columnMasks_, column, row);
        return cells_[index(row, column)];
    }

    // Columns 0..n move with their row.
    void swapRows(int r1, int r2);
    // Rows 1..n.
    void swapColumns(int c1, int c2);

    // Calls f(j), ascending, for the columns j < limit of `row` that were written.
    template <class F>
    void forEachInRow(int row, int limit, F f) const {
        forEachBit(line(rowMasks_, row), line(rowMasks_, row), limit, f);
    }
    // Calls f(i), ascending, for the rows i < limit of `column` that were written.
    template <class F>
    void forEachInColumn(int column, int limit, F f) const {
        forEachBit(line(columnMasks_, column), line(columnMasks_, column), limit, f);
    }

private:
    size_t index(int row, int column) const {
        return static_cast<size_t>(row) * stride_ + static_cast<size_t>(column);
    }
    size_t word(int line, int bit) const {
        return static_cast<size_t>(line) * words_ + (static_cast<size_t>(bit) >> 6);
    }
    static uint64_t bitOf(int bit) { return uint64_t{1} << (static_cast<unsigned>(bit) & 63); }
    void mark(std::vector<uint64_t>& masks, int line, int bit) { masks[word(line, bit)] |= bitOf(bit); }
    bool marked(const std::vector<uint64_t>& masks, int line, int bit) const {
        return (masks[word(line, bit)] & bitOf(bit)) != 0;
    }
    // Lines a and b of `lines` are exchanged: so are bits a and b of `masks`.
    void swapBits(std::vector<uint64_t>& masks, const std::vector<uint64_t>& lines, int a, int b);
    // The masks follow an exchange of rows (lines = rowMasks_) or of columns.
    void swapMaskLines(std::vector<uint64_t>& lines, std::vector<uint64_t>& crossing, int a, int b);

    const uint64_t* line(const std::vector<uint64_t>& masks, int l) const {
        return masks.data() + static_cast<size_t>(l) * words_;
    }

    // Calls f(x), ascending, for the bits x < limit set in either of two mask lines.
    template <class F>
    void forEachBit(const uint64_t* a, const uint64_t* b, int limit, F f) const {
        for (size_t w = 0; w * 64 < static_cast<size_t>(limit); ++w) {
            uint64_t bits = a[w] | b[w];
            const size_t left = static_cast<size_t>(limit) - w * 64;
            if (left < 64) bits &= (uint64_t{1} << left) - 1;
            while (bits != 0) {
                f(static_cast<int>(w * 64 + static_cast<size_t>(std::countr_zero(bits))));
                bits &= bits - 1;
            }
        }
    }

    int n_ = 0;
    size_t stride_ = 1;  // cells per row, and lines of masks
    size_t words_ = 1;   // mask words per line
    std::vector<Complex> cells_;
    std::vector<uint64_t> rowMasks_;     // row r, bit c: cell (r, c) written
    std::vector<uint64_t> columnMasks_;  // column c, bit r: cell (r, c) written
};

}  // namespace tirenka
