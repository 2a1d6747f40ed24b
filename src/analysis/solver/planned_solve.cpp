/*
 * Runs one frequency point along a SolvePlan. assemblePlanned fills the slot vector from the
 * plan's constant values and each varying entry's terms, eliminatePlanned replays the planned
 * steps, and readPlannedNode or PlannedFactors read the result. Before each step, PivotRule checks
 * that the search would pick the same row; if not, the function returns false and the point is
 * left to the search. PlannedFactors keeps references to the plan and the eliminated values, so
 * both must outlive it.
 */
#include "analysis/solver/planned_solve.h"

#include <cmath>
#include <utility>

#include "analysis/solver/pivot_rule.h"
#include "analysis/solver/varying_terms.h"

namespace tirenka {

namespace {

size_t at(int index) { return static_cast<size_t>(index); }

// True when the pivot rule picks the planned row, and its pivot can be divided by.
bool plannedPivotWins(const SolvePlan& plan, const PlanStep& s, const std::vector<Complex>& v) {
    // A diagonal slot of -1 means the row at k has no cell in column k, so the rule starts from
    // zero. Candidates are offered under their index c rather than their row, so chosen() compares
    // directly with s.winner, whose -1 matches the standing row's name.
    PivotRule rule(s.diagonal >= 0 ? v[at(s.diagonal)] : Complex{}, -1);
    for (int c = 0; c < s.otherCount; ++c) rule.offer(v[at(plan.candidates[at(s.others + c)])], c);
    return rule.chosen() == s.winner && rule.usable();
}

// Removes column k from every other candidate row, skipping zeros as the search does.
void eliminateStep(const SolvePlan& plan, const PlanStep& s, std::vector<Complex>& v) {
    const Complex pivot = v[at(s.pivot)];
    const int* sources = plan.sources.data() + s.sources;
    for (int t = 0; t < s.targetCount; ++t) {
        const PlanTarget& target = plan.targets[at(s.targets + t)];
        // Zero multipliers are skipped exactly as eliminateColumn skips them, so the destinations
        // get the search's digits.
        if (!isNonZero(v[at(target.multiplier)])) continue;
        const Complex f = complexDivide(v[at(target.multiplier)], pivot);
        const int* destinations = plan.destinations.data() + target.destinations;
        for (int c = 0; c < s.sourceCount; ++c) {
            const Complex a = v[at(sources[c])];
            if (isNonZero(a)) subtractProduct(v[at(destinations[c])], a, f);
        }
    }
}

// As the stamps add them: a term that is no finite number invalidates the entry, a zero
// one adds nothing, and each part is added only when nonzero.
bool addVaryingTerms(const SolvePlan& plan, const PlannedEntry& entry, const VaryingTerms& v,
                     std::vector<Complex>& values) {
    // A term count other than the planned one means the entry writes terms the plan never placed.
    if (v.status != AnalysisStatus::solved || v.count != entry.termCount) return false;
    for (int j = 0; j < v.count; ++j) {
        const Complex y = v.term[at(j)].value;
        if (!std::isfinite(y.re) || !std::isfinite(y.im)) return false;
        if (!isNonZero(y)) continue;
        const PlannedTerm& t = plan.terms[at(entry.terms + j)];
        // A term that was zero when planned wrote no cells, so a nonzero value now has nowhere
        // known to go.
        if (!t.placed) return false;
        for (int c = 0; c < t.cellCount; ++c) {
            const TermCell& cell = plan.termCells[at(t.cells + c)];
            addNonZeroParts(values[at(cell.slot)], y, cell.sign);
        }
    }
    return true;
}

}  // namespace

bool assemblePlanned(const SolvePlan& plan, const Netlist& netlist, double omega, std::vector<Complex>& values) {
    values = plan.constantValues;
    VaryingTerms terms;
    for (const PlannedEntry& entry : plan.varying) {
        varyingTerms(netlist.entries[entry.entry], omega, terms);
        if (!addVaryingTerms(plan, entry, terms, values)) return false;
    }
    // Every column-0 slot is cleared first, so the circuit's own sources add nothing to the test
    // current.
    if (plan.testCurrent >= 0) {
        // Only the test current drives an impedance.
        for (int slot : plan.rightHandSide) values[at(slot)] = Complex{};
        values[at(plan.testCurrent)] = Complex{1, 0};
    }
    return true;
}

bool eliminatePlanned(const SolvePlan& plan, std::vector<Complex>& values) {
    for (const PlanStep& s : plan.steps) {
        if (!plannedPivotWins(plan, s, values)) return false;
        eliminateStep(plan, s, values);
    }
    return true;
}

std::optional<NodeResponse> readPlannedNode(const SolvePlan& plan, const std::vector<Complex>& v) {
    if (plan.rows.empty()) return std::nullopt;
    const PlanRow& first = plan.rows.front();
    const Complex rhs = first.rightHandSide >= 0 ? v[at(first.rightHandSide)] : Complex{};
    // Triangle row 1 holds the analysis node after the column exchange, and its value is the
    // right-hand side over the diagonal.
    return responseOfQuotient(rhs, v[at(first.diagonal)]);
}

std::vector<Complex> PlannedFactors::unknowns() const {
    // Index 0 is unused, and b is indexed by equation row, not by triangle position.
    std::vector<Complex> b(at(plan_.unknownCount) + 1);
    for (const PlanRow& r : plan_.rows)
        if (r.rightHandSide >= 0) b[at(r.row)] = v_[at(r.rightHandSide)];
    return substitute(b);
}

std::vector<Complex> PlannedFactors::solve(std::vector<Complex> b) const {
    for (const PlanStep& s : plan_.steps) {
        const Complex pivot = v_[at(s.pivot)];
        const Complex bk = b[at(s.pivotRow)];
        for (int t = 0; t < s.targetCount; ++t) {
            const PlanTarget& target = plan_.targets[at(s.targets + t)];
            const Complex m = v_[at(target.multiplier)];
            // The right-hand side takes the same m/pivot factors as eliminateStep, in step order.
            // So bk already carries the earlier steps' updates.
            if (isNonZero(m)) subtractProduct(b[at(target.row)], complexDivide(m, pivot), bk);
        }
    }
    return substitute(b);
}

std::vector<Complex> PlannedFactors::substitute(const std::vector<Complex>& b) const {
    std::vector<Complex> y(at(plan_.unknownCount) + 1);
    for (size_t i = 1; i < y.size(); ++i) {
        const PlanRow& r = plan_.rows[i - 1];
        Complex sum = b[at(r.row)];
        for (int c = 0; c < r.cellCount; ++c) {
            const Complex a = v_[at(plan_.rowCells[at(r.cells + c)])];
            if (isNonZero(a)) subtractProduct(sum, a, y[at(plan_.rowColumns[at(r.cells + c)])]);
        }
        // No zero check is needed here, since eliminatePlanned has already rejected unusable
        // pivots.
        y[i] = complexDivide(sum, v_[at(r.diagonal)]);
    }
    const size_t node = at(plan_.choice.node);
    // Undoes the column exchange. For example, with node 3, y[1] held unknown 3 and y[3] held
    // unknown 1.
    if (node != 1) std::swap(y[1], y[node]);
    return y;
}

}  // namespace tirenka
