#include "analysis/solver/solve_plan.h"

#include <algorithm>
#include <utility>

#include "analysis/solver/varying_terms.h"

namespace tirenka {

namespace {

int size(const std::vector<int>& v) { return static_cast<int>(v.size()); }

// The pattern while it grows: a slot number for every cell that can be nonzero, over
// the whole (n + 1) x (n + 1) table so that finding one costs nothing.
class PatternBuilder {
public:
    PatternBuilder(SolvePlan& plan, int unknowns)
        : plan_(plan), n_(unknowns), table_(static_cast<size_t>(unknowns + 1) * static_cast<size_t>(unknowns + 1), -1) {}

    int find(int row, int column) const { return table_[index(row, column)]; }
    int ensure(int row, int column) {
        int& slot = table_[index(row, column)];
        if (slot < 0) slot = plan_.slotCount++;
        return slot;
    }

    // Rows stand where the exchanges put them: position -> equation row.
    void build(const std::vector<int>& pivots) {
        std::vector<int> at(static_cast<size_t>(n_) + 1);
        for (int i = 0; i <= n_; ++i) at[static_cast<size_t>(i)] = i;
        for (int k = n_; k >= 1; --k) step(at, k, pivots[static_cast<size_t>(n_ - k)]);
        for (int i = 1; i <= n_; ++i) addRow(at[static_cast<size_t>(i)], i);
        hurryNextPivots();
    }

private:
    size_t index(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(n_ + 1) + static_cast<size_t>(column);
    }

    void step(std::vector<int>& at, int k, int winner) {
        PlanStep s;
        s.diagonal = find(at[static_cast<size_t>(k)], k);
        s.others = size(plan_.candidates);
        std::vector<int> rows;  // the candidates' equation rows, the row at k first
        if (s.diagonal >= 0) rows.push_back(at[static_cast<size_t>(k)]);
        for (int i = 1; i < k; ++i) {
            const int slot = find(at[static_cast<size_t>(i)], k);
            if (slot < 0) continue;
            if (i == winner) s.winner = s.otherCount;
            plan_.candidates.push_back(slot);
            rows.push_back(at[static_cast<size_t>(i)]);
            ++s.otherCount;
        }
        std::swap(at[static_cast<size_t>(k)], at[static_cast<size_t>(winner)]);
        s.pivotRow = at[static_cast<size_t>(k)];
        s.pivot = ensure(s.pivotRow, k);
        addSources(s, k);
        addTargets(s, k, rows);
        plan_.steps.push_back(s);
    }

    void addSources(PlanStep& s, int k) {
        s.sources = size(plan_.sources);
        for (int j = 0; j < k; ++j) {
            const int slot = find(s.pivotRow, j);
            if (slot < 0) continue;
            plan_.sources.push_back(slot);
            plan_.sourceColumns.push_back(j);
            ++s.sourceCount;
        }
    }

    // Every other candidate row loses column k and gains the pivot row's cells (fill).
    void addTargets(PlanStep& s, int k, const std::vector<int>& rows) {
        s.targets = static_cast<int>(plan_.targets.size());
        for (int row : rows) {
            if (row == s.pivotRow) continue;
            plan_.targets.push_back({row, find(row, k), size(plan_.destinations)});
            for (int c = 0; c < s.sourceCount; ++c)
                plan_.destinations.push_back(ensure(row, plan_.sourceColumns[static_cast<size_t>(s.sources + c)]));
            ++s.targetCount;
        }
    }

    // The row that gives the next step its pivot is eliminated first in each step: the
    // next step waits for it and not for the others. The order of the rows of one step
    // changes no digit.
    void hurryNextPivots() {
        for (size_t i = 0; i + 1 < plan_.steps.size(); ++i) {
            const PlanStep& s = plan_.steps[i];
            const auto first = plan_.targets.begin() + s.targets;
            const auto next = std::find_if(first, first + s.targetCount, [&](const PlanTarget& t) {
                return t.row == plan_.steps[i + 1].pivotRow;
            });
            if (next != first + s.targetCount) std::rotate(first, next, next + 1);
        }
    }

    void addRow(int row, int i) {
        PlanRow r{row, find(row, i), find(row, 0), size(plan_.rowCells), 0};
        for (int j = 1; j < i; ++j) {
            const int slot = find(row, j);
            if (slot < 0) continue;
            plan_.rowCells.push_back(slot);
            plan_.rowColumns.push_back(j);
            ++r.cellCount;
        }
        plan_.rows.push_back(r);
    }

    SolvePlan& plan_;
    int n_;
    std::vector<int> table_;
};

// Columns as the elimination numbers them: the analysis node exchanged with unknown 1.
int columnOf(int column, int node) {
    if (column == 1) return node;
    return column == node ? 1 : column;
}

// Which parts of a slot take constant terms, and which take terms that vary.
struct PartUse {
    bool constantRe = false, constantIm = false, varyingRe = false, varyingIm = false;

    bool mixed() const { return (constantRe && varyingRe) || (constantIm && varyingIm); }
};

bool mixesConstantAndVarying(const SolvePlan& plan) {
    std::vector<PartUse> use(static_cast<size_t>(plan.slotCount));
    for (const StampCell& cell : plan.stamps) {
        PartUse& u = use[static_cast<size_t>(cell.slot)];
        if (cell.constant()) {
            u.constantRe |= cell.value.re != 0;
            u.constantIm |= cell.value.im != 0;
        } else {
            u.varyingRe |= cell.value.re != 0 || cell.rate.re != 0;
            u.varyingIm |= cell.value.im != 0 || cell.rate.im != 0;
        }
    }
    return std::any_of(use.begin(), use.end(), [](const PartUse& u) { return u.mixed(); });
}

// Constant terms summed once, in their order, as the matrix would take them.
void sumConstantTerms(SolvePlan& plan) {
    plan.constantValues.assign(static_cast<size_t>(plan.slotCount), Complex{});
    for (const StampCell& cell : plan.stamps)
        if (cell.constant()) addNonZeroParts(plan.constantValues[static_cast<size_t>(cell.slot)], cell.value, 1);
}

// Where each varying term went when the plan was made; a term that was zero then wrote
// nothing, so its cells are unknown.
void placeVaryingTerms(SolvePlan& plan, const Netlist& netlist, double omega) {
    size_t next = 0;  // the stamps come entry by entry, term by term
    for (size_t e = 0; e < netlist.entries.size(); ++e) {
        VaryingTerms v;
        varyingTerms(netlist.entries[e], omega, v);
        if (v.count == 0) continue;
        plan.varying.push_back({e, static_cast<int>(plan.terms.size()), v.count});
        for (int j = 0; j < v.count; ++j) {
            PlannedTerm t{isNonZero(v.term[static_cast<size_t>(j)].value), static_cast<int>(plan.termCells.size()), 0};
            for (; next < plan.stamps.size() && plan.stamps[next].entry <= e; ++next) {
                const StampCell& cell = plan.stamps[next];
                if (cell.entry < e || cell.constant()) continue;
                if (cell.term != j) break;
                plan.termCells.push_back({cell.slot, cell.sign});
                ++t.cellCount;
            }
            plan.terms.push_back(t);
        }
    }
}

}  // namespace

bool SolvePlan::fits(const Netlist& n, const QuantityChoice& c) const {
    return netlist == &n && entries == n.entries.data() && entryCount == n.entries.size() &&
           nodeCount == n.nodeCount && choice.quantity == c.quantity && choice.node == c.node &&
           choice.reference == c.reference;
}

std::optional<SolvePlan> makeSolvePlan(const Netlist& netlist, const QuantityChoice& choice, double omega,
                                       const std::vector<int>& pivots) {
    SolvePlan plan;
    plan.choice = choice;
    plan.netlist = &netlist;
    plan.entries = netlist.entries.data();
    plan.entryCount = netlist.entries.size();
    plan.nodeCount = netlist.nodeCount;
    plan.unknownCount = netlist.unknownCount();
    const int n = plan.unknownCount;
    if (omega == 0 || static_cast<int>(pivots.size()) != n || choice.node < 1 || choice.node > n) return std::nullopt;
    if (!recordStampCells(netlist, omega, plan.stamps).solved()) return std::nullopt;
    PatternBuilder pattern(plan, n);
    for (StampCell& cell : plan.stamps) cell.slot = pattern.ensure(cell.row, columnOf(cell.column, choice.node));
    if (choice.quantity == PlotQuantity::impedance) plan.testCurrent = pattern.ensure(choice.node, 0);
    for (int row = 0; row <= n; ++row)
        if (const int slot = pattern.find(row, 0); slot >= 0) plan.rightHandSide.push_back(slot);
    pattern.build(pivots);
    if (mixesConstantAndVarying(plan)) return std::nullopt;
    sumConstantTerms(plan);
    placeVaryingTerms(plan, netlist, omega);
    return plan;
}

}  // namespace tirenka
