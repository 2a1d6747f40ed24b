#include "analysis/solver/sweep_solver.h"

#include "analysis/singular_cause.h"
#include "analysis/solver/planned_solve.h"

namespace tirenka {

AnalysisOutcome SweepSolver::solve(const Netlist& netlist, const QuantityChoice& choice, double omega,
                                   NodeResponse& response, double* groupDelay) {
    if (plan_ && !plan_->fits(netlist, choice)) plan_.reset();
    if (plan_) {
        if (std::optional<AnalysisOutcome> outcome = solvePlanned(netlist, omega, response, groupDelay)) {
            ++counts_.planned;
            ++served_;
            return *outcome;
        }
    }
    ++counts_.searched;
    AnalysisOutcome outcome = solveQuantity(matrix_, netlist, choice, omega, response, groupDelay, &pivots_);
    // A plan that has served no point yet stays for a second miss: two orders taking
    // turns would otherwise have it made again at every point.
    if (plan_ && served_ == 0 && ++misses_ < 2) return outcome;
    if (outcome.solved()) {
        plan_ = makeSolvePlan(netlist, choice, omega, pivots_);
        served_ = 0;
        misses_ = 0;
        if (plan_) ++counts_.plans;
    }
    return outcome;
}

// Nothing when the point leaves the plan; the search then decides it.
std::optional<AnalysisOutcome> SweepSolver::solvePlanned(const Netlist& netlist, double omega,
                                                         NodeResponse& response, double* groupDelay) {
    const SolvePlan& plan = *plan_;
    if (!assemblePlanned(plan, netlist, omega, values_) || !eliminatePlanned(plan, values_)) return std::nullopt;
    if (plan.choice.quantity == PlotQuantity::voltage && groupDelay == nullptr) {
        const std::optional<NodeResponse> read = readPlannedNode(plan, values_);
        if (!read) return singularCause(netlist);
        response = *read;
        return AnalysisOutcome{};
    }
    return readQuantity(PlannedFactors(plan, values_), netlist, plan.choice, omega, response, groupDelay);
}

}  // namespace tirenka
