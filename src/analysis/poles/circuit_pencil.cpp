/*
 * Builds the real pencil from the solver's stamps read at omega = 1. Constant cells go to G, or to
 * the input vector when they are in column 0. Each s term gives its imaginary part to C. Each c /
 * s term is left out of the stamps and carried instead by one added unknown per terminal pair of
 * its entry.
 */
#include "analysis/poles/circuit_pencil.h"

#include <array>
#include <vector>

#include "analysis/element_stamps.h"
#include "analysis/solver/varying_terms.h"

namespace tirenka {

namespace {

// The stamps read at omega = 1, where a term c s is j c and a term c / s is -j c.
constexpr double UnitOmega = 1;

// An unknown's index in the pencil, or -1 for ground.
int unknownAt(const NetEntry& e, int terminal) {
    // Terminal 0 stands for ground. Terminal t reads the entry's node t - 1, and node k becomes
    // unknown k - 1.
    if (terminal == 0) return -1;
    const int node = e.node[static_cast<size_t>(terminal - 1)];
    return node == GroundNode ? -1 : node - 1;
}

// The c / s terms of one entry that drive one pair of terminals: they share an unknown.
struct InverseGroup {
    int from = -1;  // the unknowns the current u leaves and enters
    int to = -1;
    struct Control {
        double c;
        int plus;
        int minus;
    };
    std::vector<Control> controls;
};

std::vector<InverseGroup> inverseGroups(const NetEntry& e, const VaryingTerms& terms) {
    std::vector<InverseGroup> groups;
    // keys[k] holds the terminal pair of groups[k]. Terms driving the same pair join one group and
    // so share one added unknown, and groups open in order of first appearance.
    std::vector<std::array<int8_t, 2>> keys;
    for (int j = 0; j < terms.count; ++j) {
        const VaryingTerm& t = terms.term[static_cast<size_t>(j)];
        if (t.power != -1) continue;
        const std::array<int8_t, 2> key{t.terminals[0], t.terminals[1]};
        size_t k = 0;
        while (k < keys.size() && keys[k] != key) ++k;
        if (k == keys.size()) {
            keys.push_back(key);
            groups.push_back({unknownAt(e, key[0]), unknownAt(e, key[1]), {}});
        }
        // At omega = 1 a term c / s reads -j c, so c is minus the imaginary part: a value of 0 -
        // 2j gives c = 2.
        groups[k].controls.push_back({-t.value.im, unknownAt(e, t.terminals[2]), unknownAt(e, t.terminals[3])});
    }
    return groups;
}

void addTo(Eigen::MatrixXd& m, int row, int column, double x) {
    // A row or column of -1 means ground and is dropped, as in the nodal system.
    if (row >= 0 && column >= 0) m(row, column) += x;
}

void writeGroup(CircuitPencil& p, int u, const InverseGroup& group) {
    addTo(p.g, group.from, u, 1);
    addTo(p.g, group.to, u, -1);
    p.c(u, u) = 1;
    for (const InverseGroup::Control& k : group.controls) {
        // Each control writes -c at its plus unknown and +c at its minus one. A control across
        // node 3 and ground with c = 2 writes only -2, at column 2.
        addTo(p.g, u, k.plus, -k.c);
        addTo(p.g, u, k.minus, k.c);
    }
}

}  // namespace

AnalysisOutcome buildPencil(const Netlist& netlist, CircuitPencil& pencil) {
    std::vector<StampCell> cells;
    // A failure such as an invalid transformer returns before any matrix is sized, leaving the
    // pencil as it was.
    const AnalysisOutcome outcome = recordStampCells(netlist, UnitOmega, cells);
    if (!outcome.solved()) return outcome;
    std::vector<VaryingTerms> terms(netlist.entries.size());
    std::vector<InverseGroup> groups;
    for (size_t i = 0; i < netlist.entries.size(); ++i) {
        varyingTerms(netlist.entries[i], UnitOmega, terms[i]);
        for (InverseGroup& g : inverseGroups(netlist.entries[i], terms[i])) groups.push_back(std::move(g));
    }
    const int stamped = netlist.unknownCount();
    // Each group adds one row and one column after the solver's unknowns, so 4 stamped unknowns
    // and 2 groups give a 6 by 6 pencil.
    const int n = stamped + static_cast<int>(groups.size());
    pencil.g = Eigen::MatrixXd::Zero(n, n);
    pencil.c = Eigen::MatrixXd::Zero(n, n);
    pencil.input = Eigen::VectorXd::Zero(n);
    for (const StampCell& cell : cells) {
        if (cell.constant()) {
            // Cell rows and columns count from 1. Column 0 is the right-hand side, so it goes to
            // input rather than to G.
            if (cell.column == 0)
                pencil.input(cell.row - 1) += cell.value.re;
            else
                pencil.g(cell.row - 1, cell.column - 1) += cell.value.re;
        } else if (terms[cell.entry].term[static_cast<size_t>(cell.term)].power == 1) {
            // At omega = 1 a term c s reads j c, so its imaginary part is C's entry. Cells of c /
            // s terms fail this test and are dropped, since the added unknowns carry them.
            pencil.c(cell.row - 1, cell.column - 1) += cell.value.im;
        }
    }
    // Group k gets unknown stamped + k, in the order in which the entries and their terms were
    // met.
    for (size_t k = 0; k < groups.size(); ++k) writeGroup(pencil, stamped + static_cast<int>(k), groups[k]);
    return {};
}

}  // namespace tirenka
