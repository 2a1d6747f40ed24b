#pragma once
// The nodal system after `eliminate`: row i holds the unknowns of columns 1..i (a lower
// triangle), and the multipliers of step k stay in column k above the diagonal. So the
// whole solution is one substitution away, and another right-hand side needs no second
// elimination.
#include <vector>
#include <utility>

#include "analysis/solver/complex_matrix.h"

namespace tirenka {

// Every unknown, by number (index 0 unused), from the eliminated right-hand side.
std::vector<Complex> substituteAll(const ComplexMatrix& eliminated, int analysisNode);

// The unknowns of A y = b with the factors `eliminate` left; b by equation row (index 0
// unused), `pivots` as it recorded them.
std::vector<Complex> solveWithFactors(const ComplexMatrix& eliminated, const std::vector<int>& pivots,
                                      int analysisNode, std::vector<Complex> b);

// An eliminated system, however it is kept: its own solution, or that of another
// right-hand side (by equation row, index 0 unused) with the same factors.
class Factors {
public:
    virtual std::vector<Complex> unknowns() const = 0;
    virtual std::vector<Complex> solve(std::vector<Complex> b) const = 0;

protected:
    ~Factors() = default;
};

class MatrixFactors final : public Factors {
public:
    MatrixFactors(const ComplexMatrix& eliminated, const std::vector<int>& pivots, int analysisNode)
        : m_(eliminated), pivots_(pivots), node_(analysisNode) {}

    std::vector<Complex> unknowns() const override { return substituteAll(m_, node_); }
    std::vector<Complex> solve(std::vector<Complex> b) const override {
        return solveWithFactors(m_, pivots_, node_, std::move(b));
    }

private:
    const ComplexMatrix& m_;
    const std::vector<int>& pivots_;
    int node_;
};

}  // namespace tirenka
