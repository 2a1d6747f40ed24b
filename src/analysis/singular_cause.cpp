#include "analysis/singular_cause.h"

#include <numeric>
#include <optional>
#include <vector>

#include "circuit/element_library.h"

namespace tirenka {

namespace {

// Terminals 1..4 of an entry; 0 is ground itself, which an op-amp's output works
// against without a terminal of its own there.
struct TerminalPair {
    int a = 0;
    int b = 0;
};

// What an entry's stamp (element_stamps.cpp) ties together above 0 Hz. A set of nodes
// that no voltage pair links to ground leaves the matrix with dependent columns, one
// that no current pair links to ground with dependent rows; branch currents that close
// a loop (or a branch with both ends on one node) give dependent branch columns.
struct Couplings {
    std::vector<TerminalPair> voltages;  // node voltages compared by some term
    std::vector<TerminalPair> currents;  // ends of a path that current takes through it
    std::optional<TerminalPair> branch;  // the ends of its own branch current
};

Couplings opAmpCouplings(double gainBandwidth, double rout) {
    if (rout == 0) return {{{1, 2}}, {{3, 0}}, TerminalPair{3, 0}};  // ideal: V(1) = V(2)
    Couplings c{{{3, 0}}, {{3, 0}}, {}};
    if (gainBandwidth != 0) c.voltages.push_back({1, 2});
    return c;
}

Couplings mosfetCouplings(double gm, double gds) {
    Couplings c;
    if (gm != 0) c.voltages.push_back({2, 3});
    if (gds != 0) c.voltages.push_back({1, 3});
    if (gm != 0 || gds != 0) c.currents.push_back({1, 3});
    return c;
}

// A value of 0 that removes terms drops their pairs; elsewhere a pair is kept even
// where terms might cancel, which can only hide a cause, never invent one.
Couplings couplingsOf(const NetEntry& e) {
    const double first = e.value[0];
    using enum ComponentKind;
    switch (e.kind) {
        case Resistor:
        case Inductor:
        case Capacitor:
            if (first == 0) return {};  // open; a zero R or L has both ends on one node anyway
            return {{{1, 2}}, {{1, 2}}, {}};
        case Transformer:
        case Gyrator: return {{{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}, {}};
        case OpAmp: return opAmpCouplings(first, e.value[1]);
        case NpnTransistor:
        case PnpTransistor: return {{{1, 3}, {2, 3}}, {{1, 3}, {2, 3}}, {}};
        case NMosfet:
        case PMosfet: return mosfetCouplings(first, e.value[1]);
        case VoltageSource: return {{{1, 2}}, {{1, 2}}, TerminalPair{1, 2}};
        case CurrentSource: return {};  // it only feeds the right-hand side
        case Vcvs:
        case Ccvs: {
            Couplings c{{{1, 2}}, {{1, 2}}, TerminalPair{1, 2}};
            if (first != 0) c.voltages.push_back({3, 4});
            return c;
        }
        case Vccs:
        case Cccs:
            if (first == 0) return {};
            return {{{3, 4}}, {{1, 2}}, {}};
    }
    return {};
}

int terminalCount(ComponentKind kind) { return elementType(elementKind(kind)).terminalCount; }

// Vertex 0 is ground, 1..nodeCount the nodes.
class Vertices {
public:
    explicit Vertices(int nodeCount) : parent_(static_cast<size_t>(nodeCount) + 1) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }

    int root(int v) {
        while (parent_[static_cast<size_t>(v)] != v) v = parent_[static_cast<size_t>(v)];
        return v;
    }
    // False when a and b were joined already.
    bool join(int a, int b) {
        a = root(a);
        b = root(b);
        if (a == b) return false;
        parent_[static_cast<size_t>(a)] = b;
        return true;
    }
    bool grounded(int v) { return root(v) == root(0); }

private:
    std::vector<int> parent_;
};

class CauseFinder {
public:
    explicit CauseFinder(const Netlist& netlist) : netlist_(netlist), nodeCount_(netlist.nodeCount) {}

    AnalysisOutcome find() {
        if (const NetEntry* e = firstOnFloatingNode()) {
            if (!anyTerminalOnGround()) return {AnalysisStatus::noGround, {}};
            return {AnalysisStatus::floatingNode, e->name};
        }
        if (const std::optional<AnalysisOutcome> loop = sourceLoop()) return *loop;
        return AnalysisOutcome::singular();
    }

private:
    // Ground, or a node of this netlist; nothing for a node number it does not have.
    std::optional<int> vertex(const NetEntry& e, int terminal) const {
        if (terminal == 0) return 0;
        const int node = e.node[static_cast<size_t>(terminal - 1)];
        if (node == GroundNode) return 0;
        if (node >= 1 && node <= nodeCount_) return node;
        return std::nullopt;
    }

    void join(Vertices& vertices, const NetEntry& e, TerminalPair pair) const {
        const std::optional<int> a = vertex(e, pair.a), b = vertex(e, pair.b);
        if (a && b) vertices.join(*a, *b);
    }

    const NetEntry* firstOnFloatingNode() const {
        Vertices voltages(nodeCount_), currents(nodeCount_);
        for (const NetEntry& e : netlist_.entries) {
            const Couplings c = couplingsOf(e);
            for (TerminalPair p : c.voltages) join(voltages, e, p);
            for (TerminalPair p : c.currents) join(currents, e, p);
        }
        for (const NetEntry& e : netlist_.entries) {
            for (int t = 1; t <= terminalCount(e.kind); ++t) {
                const std::optional<int> v = vertex(e, t);
                if (v && !(voltages.grounded(*v) && currents.grounded(*v))) return &e;
            }
        }
        return nullptr;
    }

    bool anyTerminalOnGround() const {
        for (const NetEntry& e : netlist_.entries)
            for (int t = 1; t <= terminalCount(e.kind); ++t)
                if (e.node[static_cast<size_t>(t - 1)] == GroundNode) return true;
        return false;
    }

    std::optional<AnalysisOutcome> sourceLoop() const {
        Vertices branches(nodeCount_);
        for (const NetEntry& e : netlist_.entries) {
            const std::optional<TerminalPair> branch = couplingsOf(e).branch;
            if (!branch) continue;
            const std::optional<int> a = vertex(e, branch->a), b = vertex(e, branch->b);
            if (!a || !b) continue;
            if (*a == *b) return AnalysisOutcome{AnalysisStatus::shortedSource, e.name};
            if (!branches.join(*a, *b)) return AnalysisOutcome{AnalysisStatus::sourceLoop, e.name};
        }
        return std::nullopt;
    }

    const Netlist& netlist_;
    int nodeCount_;
};

}  // namespace

AnalysisOutcome singularCause(const Netlist& netlist) { return CauseFinder(netlist).find(); }

}  // namespace tirenka
