#pragma once
// The nodal system: rows and columns 1..n are the unknowns, column 0 the right-hand
// side. Sized for the netlist's own unknown count, so any number of sources fits.
#include <cstddef>
#include <vector>

#include "analysis/complex.h"

namespace tirenka {

class ComplexMatrix {
public:
    // Clears rows and columns 0..unknownCount; reallocates only when the system grows.
    void reset(int unknownCount);

    int unknownCount() const { return n_; }
    Complex& at(int row, int column) { return cells_[index(row, column)]; }
    const Complex& at(int row, int column) const { return cells_[index(row, column)]; }

    // Columns 0..n move with their row.
    void swapRows(int r1, int r2);
    // Rows 1..n.
    void swapColumns(int c1, int c2);

private:
    size_t index(int row, int column) const {
        return static_cast<size_t>(row) * stride_ + static_cast<size_t>(column);
    }

    int n_ = 0;
    size_t stride_ = 1;
    std::vector<Complex> cells_;
};

}  // namespace tirenka
