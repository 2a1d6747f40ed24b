#pragma once
// The solves of a sweep: the netlist, the stamps' cells, the fill and the order of
// elimination do not change from one frequency to the next, so they are planned at the
// first point that solves and reused. A point the plan does not fit (another pivot is
// the larger, a pivot is zero, a stamp writes elsewhere) is searched as a single solve
// would be, with the same result and the same failure; the plan is then made again
// from it.
#include <optional>
#include <vector>

#include "analysis/solver/complex_matrix.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis/solver/solve_plan.h"

namespace tirenka {

class SweepSolver {
public:
    // As solveQuantity, to the last digit. A netlist changed where it stands needs
    // forget() first.
    AnalysisOutcome solve(const Netlist& netlist, const QuantityChoice& choice, double omega, NodeResponse& response,
                          double* groupDelay = nullptr);

    // Points solved along a plan, points searched, plans made.
    void forget() { plan_.reset(); }

    struct Counts {
        long planned = 0;
        long searched = 0;
        long plans = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    std::optional<AnalysisOutcome> solvePlanned(const Netlist& netlist, double omega, NodeResponse& response,
                                                double* groupDelay);

    ComplexMatrix matrix_;
    std::vector<int> pivots_;
    std::vector<Complex> values_;
    std::optional<SolvePlan> plan_;
    long served_ = 0;  // points the current plan solved
    int misses_ = 0;   // points it left before it served one
    Counts counts_;
};

}  // namespace tirenka
