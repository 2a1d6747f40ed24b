#pragma once
// One point of a planned solve: the stamps into the plan's slots, the elimination along
// its steps, and the readings. Every step decides exactly as the search of solver.cpp
// would, so a point that stays on the plan gives the search's very digits; any other
// point is left to the search.
#include <optional>
#include <vector>

#include "analysis/solver/factored_system.h"
#include "analysis/solver/solve_plan.h"
#include "analysis/solver/solver.h"

namespace tirenka {

// Assembles at omega into `values` (resized to the plan). False when the stamps leave
// the plan or an entry is invalid there.
bool assemblePlanned(const SolvePlan& plan, const Netlist& netlist, double omega, std::vector<Complex>& values);

// False when the pivot rule picks another row than the plan's at some step, or a pivot
// is zero or no finite number.
bool eliminatePlanned(const SolvePlan& plan, std::vector<Complex>& values);

// As readAnalysisNode, from eliminated values.
std::optional<NodeResponse> readPlannedNode(const SolvePlan& plan, const std::vector<Complex>& values);

class PlannedFactors final : public Factors {
public:
    PlannedFactors(const SolvePlan& plan, const std::vector<Complex>& values) : plan_(plan), v_(values) {}

    std::vector<Complex> unknowns() const override;
    std::vector<Complex> solve(std::vector<Complex> b) const override;

private:
    // The triangle solved from row 1 down, b by equation row.
    std::vector<Complex> substitute(const std::vector<Complex>& b) const;

    const SolvePlan& plan_;
    const std::vector<Complex>& v_;
};

}  // namespace tirenka
