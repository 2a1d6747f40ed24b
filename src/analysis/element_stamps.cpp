#include "analysis/element_stamps.h"

#include <cmath>

#include "analysis/solver/varying_terms.h"
#include "circuit/op_amp_rules.h"

namespace tirenka {

namespace {

// Where the terms go. A template argument rather than a virtual call: the stamps run
// at every point.
struct MatrixTarget {
    ComplexMatrix& matrix;

    void add(int row, int column, Complex y, int sign, const StampCell&) {
        addNonZeroParts(matrix.at(row, column), y, sign);
    }
};

// Straight into the product with a vector: row r gathers every term of row r times the
// unknown of its column.
struct ProductTarget {
    const std::vector<Complex>& x;
    std::vector<Complex>& product;

    void add(int row, int column, Complex y, int sign, const StampCell&) {
        const Complex& v = x[static_cast<size_t>(column)];
        Complex& o = product[static_cast<size_t>(row)];
        o.re += sign * (y.re * v.re - y.im * v.im);
        o.im += sign * (y.re * v.im + y.im * v.re);
    }
};

struct CellRecorder {
    std::vector<StampCell>& cells;
    size_t entry = 0;

    void add(int row, int column, Complex y, int sign, const StampCell& term) {
        StampCell cell = term;
        cell.row = row;
        cell.column = column;
        cell.entry = entry;
        cell.sign = sign;
        cell.value = {sign * y.re, sign * y.im};
        cells.push_back(cell);
    }
};

// Writes one entry's terms into a target. Ground terms (node -1) are dropped; a term
// that is not a finite real marks the entry invalid instead of reaching the system.
// With `derivative` set every term is its derivative by omega instead: terms that do
// not depend on omega (the sources among them) add nothing.
template <class Target>
class Stamper {
public:
    Stamper(Target& target, const NetEntry& entry, int nodeCount, bool derivative)
        : target_(target), e_(entry), nodeCount_(nodeCount), derivative_(derivative) {}

    // False when a term was no finite real or an end was no node of this netlist.
    bool valid() const { return valid_; }

    // A node number beyond the netlist's nodes means a stale netlist: refused, not stamped.
    int node(int terminal) {
        if (terminal == 0) return GroundNode;
        const int n = e_.node[static_cast<size_t>(terminal - 1)];
        if (n == GroundNode || (n >= 1 && n <= nodeCount_)) return n;
        valid_ = false;
        return GroundNode;
    }
    double value(int k) const { return e_.value[static_cast<size_t>(k - 1)]; }

    // Admittance y between the nodes of terminals a and b: a current y x (V(a) - V(b))
    // from a to b. dy is its derivative by omega.
    void admittance(Complex y, int a, int b, Complex dy = {}) { transadmittance(y, a, b, a, b, dy); }

    // A current y x (V(c) - V(d)) out of the node of terminal a into that of b.
    // Every term but the varying ones is the same at every omega: a planned sweep
    // stamps it once.
    void transadmittance(Complex y, int a, int b, int c, int d, Complex dy = {}) {
        const Complex term = derivative_ ? dy : y;
        if (!accept(term)) return;
        const int p = node(a);
        const int q = node(b);
        const int r = node(c);
        const int t = node(d);
        add(p, r, term, 1, dy);
        add(q, t, term, 1, dy);
        add(p, t, term, -1, dy);
        add(q, r, term, -1, dy);
    }

    // Term j of varyingTerms.
    void varying(int j, const VaryingTerm& v) {
        term_.term = j;
        const auto& t = v.terminals;
        transadmittance(v.value, t[0], t[1], t[2], t[3], v.rate);
        term_.term = -1;
    }

    // Adds a real, constant in omega, to one cell, by node or unknown numbers.
    void addReal(int row, int column, double x) {
        const Complex term{derivative_ ? 0 : x, 0};
        if (accept(term)) add(row, column, term, 1, {});
    }

private:
    // A term that is no finite real invalidates the entry; a zero term adds nothing.
    bool accept(Complex y) {
        if (std::isfinite(y.re) && std::isfinite(y.im)) return isNonZero(y);
        valid_ = false;
        return false;
    }

    void add(int row, int column, Complex y, int sign, Complex rate) {
        if (row < 0 || column < 0) return;
        term_.rate = rate;
        target_.add(row, column, y, sign, term_);
    }

    Target& target_;
    const NetEntry& e_;
    int nodeCount_;
    bool derivative_;
    bool valid_ = true;
    StampCell term_;  // which term is being written
};

AnalysisOutcome invalid(AnalysisStatus status, const NetEntry& e) { return {status, e.name}; }

// Ideal: V(1) = V(2) and the output takes whatever current it needs. Finite: a
// single-pole gain behind Rout, as its Norton equivalent; the gain varies with omega.
template <class S>
void stampOpAmp(S& s, int& branch) {
    const double rout = s.value(2);
    if (opAmpIdeal(rout)) {
        ++branch;
        s.addReal(branch, s.node(1), 1);
        s.addReal(branch, s.node(2), -1);
        s.addReal(s.node(3), branch, 1);
        return;
    }
    s.addReal(s.node(3), s.node(3), 1 / rout);
}

// h-parameter model: hie in series with hre x Vce at the base, hoe beside hfe x ib.
template <class S>
void stampTransistor(S& s) {
    const double hfe = s.value(1), hie = s.value(2), hre = s.value(3), hoe = s.value(4);
    s.admittance({1 / hie, 0}, 2, 3);
    s.admittance({hoe, 0}, 1, 3);
    s.transadmittance({hfe / hie, 0}, 1, 3, 2, 3);
    s.transadmittance({hre / hie, 0}, 3, 2, 1, 3);
    s.transadmittance({(hre * hfe) / hie, 0}, 1, 3, 3, 1);
}

// Branch row: V(1) - V(2) = amplitude; the branch current leaves node 1.
template <class S>
void stampVoltageSource(S& s, int& branch) {
    ++branch;
    s.addReal(branch, 0, s.value(1));
    s.addReal(branch, s.node(1), 1);
    s.addReal(branch, s.node(2), -1);
    s.addReal(s.node(1), branch, 1);
    s.addReal(s.node(2), branch, -1);
}

// Branch row: V(1) - V(2) = A x (V(3) - V(4)), written as -V(1) + V(2) + A V(3) - A V(4) = 0.
template <class S>
void stampControlledVoltage(S& s, int& branch) {
    const double a = s.value(1);
    ++branch;
    s.addReal(branch, s.node(1), -1);
    s.addReal(branch, s.node(2), 1);
    s.addReal(branch, s.node(3), a);
    s.addReal(branch, s.node(4), -a);
    s.addReal(s.node(1), branch, 1);
    s.addReal(s.node(2), branch, -1);
}

// A current gm x (V(3) - V(4)) out of the node of terminal 1 into that of terminal 2.
template <class S>
void stampControlledCurrent(S& s) {
    const double gm = s.value(1);
    s.addReal(s.node(1), s.node(3), gm);
    s.addReal(s.node(2), s.node(3), -gm);
    s.addReal(s.node(1), s.node(4), -gm);
    s.addReal(s.node(2), s.node(4), gm);
}

// The source drives its current out of the node of terminal 1 into that of terminal 2.
template <class S>
void stampCurrentSource(S& s) {
    const double i = s.value(1);
    s.addReal(s.node(1), 0, -i);
    s.addReal(s.node(2), 0, i);
}

// Division by zero that the parameter editor cannot prevent.
bool dividesByZero(const NetEntry& e, double omega) {
    using enum ComponentKind;
    switch (e.kind) {
        case Gyrator: return e.value[0] == 0;
        case NpnTransistor:
        case PnpTransistor: return e.value[1] == 0;
        case OpAmp: return e.value[1] != 0 && omega == 0;
        case Resistor:
        case Inductor:
        case Capacitor:
        case Transformer:  // its determinant is checked where the stamp computes it
        case NMosfet:
        case PMosfet:
        case VoltageSource:
        case CurrentSource:
        case Vcvs:
        case Vccs:
        case Ccvs:
        case Cccs: return false;
    }
    return false;
}

// Values that leave an element without the behaviour its model gives it.
bool modelRefused(const NetEntry& e) {
    return e.kind == ComponentKind::OpAmp && !opAmpValuesUsable(e.value[0], e.value[1]);
}

bool valuesFinite(const NetEntry& e) {
    for (double v : e.value)
        if (!std::isfinite(v)) return false;
    return true;
}

template <class S>
AnalysisOutcome stampEntry(const NetEntry& e, double omega, S& s, int& branch) {
    if (!valuesFinite(e) || dividesByZero(e, omega) || modelRefused(e))
        return invalid(AnalysisStatus::invalidParameter, e);
    using enum ComponentKind;
    switch (e.kind) {
        case Resistor:
            if (s.value(1) != 0) s.admittance({1 / s.value(1), 0}, 1, 2);
            break;
        case Inductor:
        case Capacitor:
        case Transformer: break;  // only varying terms
        case Gyrator: {
            const double g = 1 / s.value(1);
            s.transadmittance({g, 0}, 4, 3, 1, 2);
            s.transadmittance({g, 0}, 1, 2, 3, 4);
            break;
        }
        case OpAmp: stampOpAmp(s, branch); break;
        case NpnTransistor:
        case PnpTransistor: stampTransistor(s); break;
        case NMosfet:
        case PMosfet:
            s.transadmittance({s.value(1), 0}, 1, 3, 2, 3);
            s.admittance({s.value(2), 0}, 1, 3);
            break;
        case VoltageSource: stampVoltageSource(s, branch); break;
        case CurrentSource: stampCurrentSource(s); break;
        case Vcvs:
        case Ccvs: stampControlledVoltage(s, branch); break;
        case Vccs:
        case Cccs: stampControlledCurrent(s); break;
    }
    VaryingTerms varying;
    varyingTerms(e, omega, varying);
    if (varying.status != AnalysisStatus::solved) return invalid(varying.status, e);
    for (int j = 0; j < varying.count; ++j) s.varying(j, varying.term[static_cast<size_t>(j)]);
    if (!s.valid()) return invalid(AnalysisStatus::invalidParameter, e);
    return {};
}

// Every entry in order, each through its own stamper; stops at the first invalid one.
template <class Target>
AnalysisOutcome stampAll(const Netlist& netlist, double omega, Target& target, bool derivative) {
    int branch = netlist.nodeCount;
    for (const NetEntry& e : netlist.entries) {
        if constexpr (requires { target.entry; }) target.entry = static_cast<size_t>(&e - netlist.entries.data());
        Stamper<Target> s(target, e, netlist.nodeCount, derivative);
        AnalysisOutcome outcome = stampEntry(e, omega, s, branch);
        if (!outcome.solved()) return outcome;
    }
    return {};
}

}  // namespace

AnalysisOutcome assembleMatrix(const Netlist& netlist, double omega, ComplexMatrix& matrix) {
    matrix.reset(netlist.unknownCount());
    MatrixTarget target{matrix};
    return stampAll(netlist, omega, target, false);
}

AnalysisOutcome multiplyDerivative(const Netlist& netlist, double omega, const std::vector<Complex>& x,
                                   std::vector<Complex>& product) {
    product.assign(x.size(), Complex{});
    ProductTarget target{x, product};
    return stampAll(netlist, omega, target, true);
}

AnalysisOutcome recordStampCells(const Netlist& netlist, double omega, std::vector<StampCell>& cells) {
    cells.clear();
    CellRecorder target{cells};
    return stampAll(netlist, omega, target, false);
}

}  // namespace tirenka
