#include "analysis/element_stamps.h"

#include <cmath>

namespace tirenka {

namespace {

constexpr double TwoPi = 6.283185307179586;

// Writes one entry's terms into the matrix. Ground terms (node -1) are dropped; a term
// that is not a finite real marks the entry invalid instead of reaching the system.
class Stamper {
public:
    Stamper(ComplexMatrix& matrix, const NetEntry& entry, int nodeCount)
        : m_(matrix), e_(entry), nodeCount_(nodeCount) {}

    // False when a term was no finite real or an end was no node of this netlist.
    bool valid() const { return valid_; }

    // A node number beyond the netlist's nodes means a stale netlist: refused, not stamped.
    int node(int terminal) {
        const int n = e_.node[static_cast<size_t>(terminal - 1)];
        if (n == GroundNode || (n >= 1 && n <= nodeCount_)) return n;
        valid_ = false;
        return GroundNode;
    }
    double value(int k) const { return e_.value[static_cast<size_t>(k - 1)]; }

    // Admittance y between the nodes of terminals a and b: a current y x (V(a) - V(b))
    // from a to b.
    void admittance(Complex y, int a, int b) { transadmittance(y, a, b, a, b); }

    // A current y x (V(c) - V(d)) out of the node of terminal a into that of b.
    void transadmittance(Complex y, int a, int b, int c, int d) {
        if (!accept(y)) return;
        const int p = node(a);
        const int q = node(b);
        const int r = node(c);
        const int t = node(d);
        add(p, r, y, 1);
        add(q, t, y, 1);
        add(p, t, y, -1);
        add(q, r, y, -1);
    }

    // Adds a real to one cell, by node or unknown numbers.
    void addReal(int row, int column, double x) {
        if (accept({x, 0})) add(row, column, {x, 0}, 1);
    }
    void addImaginary(int row, int column, double x) {
        if (accept({0, x})) add(row, column, {0, x}, 1);
    }

private:
    // A term that is no finite real invalidates the entry; a zero term adds nothing.
    bool accept(Complex y) {
        if (std::isfinite(y.re) && std::isfinite(y.im)) return isNonZero(y);
        valid_ = false;
        return false;
    }

    // Each part is added only when nonzero, so an exact zero never disturbs a cell.
    void add(int row, int column, Complex y, int sign) {
        if (row < 0 || column < 0) return;
        Complex& cell = m_.at(row, column);
        if (y.re != 0) cell.re += sign * y.re;
        if (y.im != 0) cell.im += sign * y.im;
    }

    ComplexMatrix& m_;
    const NetEntry& e_;
    int nodeCount_;
    bool valid_ = true;
};

AnalysisOutcome invalid(AnalysisStatus status, const NetEntry& e) { return {status, e.name}; }

void stampTransformer(Stamper& s, double d, double omega) {
    const double l1 = s.value(1), l2 = s.value(2), m = s.value(3);
    s.admittance({0, -(l2 / d) * omega}, 1, 2);
    s.admittance({0, -(l1 / d) * omega}, 3, 4);
    s.transadmittance({0, (m / d) * omega}, 1, 2, 3, 4);
    s.transadmittance({0, (m / d) * omega}, 3, 4, 1, 2);
}

// Ideal: V(1) = V(2) and the output takes whatever current it needs. Finite: a
// single-pole gain 2 pi GB / (j omega) behind Rout, as its Norton equivalent.
void stampOpAmp(Stamper& s, double omega, int& branch) {
    const double gb = s.value(1), rout = s.value(2);
    if (rout == 0) {
        ++branch;
        s.addReal(branch, s.node(1), 1);
        s.addReal(branch, s.node(2), -1);
        s.addReal(s.node(3), branch, 1);
        return;
    }
    s.addReal(s.node(3), s.node(3), 1 / rout);
    const double k = -(((TwoPi * gb) / rout) / (omega * omega)) * omega;
    s.addImaginary(s.node(3), s.node(1), k);
    s.addImaginary(s.node(3), s.node(2), -k);
}

// h-parameter model: hie in series with hre x Vce at the base, hoe beside hfe x ib.
void stampTransistor(Stamper& s) {
    const double hfe = s.value(1), hie = s.value(2), hre = s.value(3), hoe = s.value(4);
    s.admittance({1 / hie, 0}, 2, 3);
    s.admittance({hoe, 0}, 1, 3);
    s.transadmittance({hfe / hie, 0}, 1, 3, 2, 3);
    s.transadmittance({hre / hie, 0}, 3, 2, 1, 3);
    s.transadmittance({(hre * hfe) / hie, 0}, 1, 3, 3, 1);
}

// Branch row: V(1) - V(2) = amplitude; the branch current leaves node 1.
void stampVoltageSource(Stamper& s, int& branch) {
    ++branch;
    s.addReal(branch, 0, s.value(1));
    s.addReal(branch, s.node(1), 1);
    s.addReal(branch, s.node(2), -1);
    s.addReal(s.node(1), branch, 1);
    s.addReal(s.node(2), branch, -1);
}

// Branch row: V(1) - V(2) = A x (V(3) - V(4)), written as -V(1) + V(2) + A V(3) - A V(4) = 0.
void stampControlledVoltage(Stamper& s, int& branch) {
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
void stampControlledCurrent(Stamper& s) {
    const double gm = s.value(1);
    s.addReal(s.node(1), s.node(3), gm);
    s.addReal(s.node(2), s.node(3), -gm);
    s.addReal(s.node(1), s.node(4), -gm);
    s.addReal(s.node(2), s.node(4), gm);
}

// The source drives its current out of the node of terminal 1 into that of terminal 2.
void stampCurrentSource(Stamper& s) {
    const double i = s.value(1);
    s.addReal(s.node(1), 0, -i);
    s.addReal(s.node(2), 0, i);
}

// Division by zero that the parameter editor cannot prevent.
bool dividesByZero(const NetEntry& e, double omega) {
    using enum ElementKind;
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
        case Ground:
        case Wire:
        case Diagonal:
        case Cross:
        case Jump1:
        case Jump2:
        case Jump3:
        case Jump4:
        case Jump5:
        case Jump6:
        case Jump7:
        case Jump8:
        case Jump9: break;  // connections never reach a netlist
    }
    return false;
}

bool valuesFinite(const NetEntry& e) {
    for (double v : e.value)
        if (!std::isfinite(v)) return false;
    return true;
}

AnalysisOutcome stampEntry(const NetEntry& e, double omega, ComplexMatrix& matrix, int nodeCount, int& branch) {
    if (!valuesFinite(e) || dividesByZero(e, omega)) return invalid(AnalysisStatus::invalidParameter, e);
    Stamper s(matrix, e, nodeCount);
    using enum ElementKind;
    switch (e.kind) {
        case Resistor:
            if (s.value(1) != 0) s.admittance({1 / s.value(1), 0}, 1, 2);
            break;
        case Inductor:
            if (s.value(1) != 0 && omega != 0) s.admittance({0, -1 / (s.value(1) * omega)}, 1, 2);
            break;
        case Capacitor: s.admittance({0, omega * s.value(1)}, 1, 2); break;
        case Transformer: {
            const double d = (s.value(1) * s.value(2) - s.value(3) * s.value(3)) * (omega * omega);
            if (d == 0) return invalid(AnalysisStatus::invalidTransformer, e);
            if (!std::isfinite(d)) return invalid(AnalysisStatus::invalidParameter, e);
            stampTransformer(s, d, omega);
            break;
        }
        case Gyrator: {
            const double g = 1 / s.value(1);
            s.transadmittance({g, 0}, 4, 3, 1, 2);
            s.transadmittance({g, 0}, 1, 2, 3, 4);
            break;
        }
        case OpAmp: stampOpAmp(s, omega, branch); break;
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
        case Ground:
        case Wire:
        case Diagonal:
        case Cross:
        case Jump1:
        case Jump2:
        case Jump3:
        case Jump4:
        case Jump5:
        case Jump6:
        case Jump7:
        case Jump8:
        case Jump9: break;  // connections never reach a netlist
    }
    if (!s.valid()) return invalid(AnalysisStatus::invalidParameter, e);
    return {};
}

}  // namespace

AnalysisOutcome assembleMatrix(const Netlist& netlist, double omega, ComplexMatrix& matrix) {
    matrix.reset(netlist.unknownCount());
    int branch = netlist.nodeCount;
    for (const NetEntry& e : netlist.entries) {
        AnalysisOutcome outcome = stampEntry(e, omega, matrix, netlist.nodeCount, branch);
        if (!outcome.solved()) return outcome;
    }
    return {};
}

}  // namespace tirenka
