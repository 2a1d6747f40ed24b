#include "analysis/element_stamps.h"

#include <cmath>

namespace tirenka {

namespace {

constexpr double TwoPi = 6.283185307179586;

// Where the terms go: into the matrix, or (for the derivative) straight into the
// product with a vector, row r gathering every term of row r times the unknown of its
// column. A plain branch rather than a virtual call: the stamps run at every point.
struct StampTarget {
    ComplexMatrix* matrix = nullptr;
    const std::vector<Complex>* x = nullptr;
    std::vector<Complex>* product = nullptr;

    void add(int row, int column, Complex y, int sign) const {
        if (matrix) {
            // Each part is added only when nonzero, so an exact zero never disturbs a cell.
            Complex& cell = matrix->at(row, column);
            if (y.re != 0) cell.re += sign * y.re;
            if (y.im != 0) cell.im += sign * y.im;
            return;
        }
        const Complex& v = (*x)[static_cast<size_t>(column)];
        Complex& o = (*product)[static_cast<size_t>(row)];
        o.re += sign * (y.re * v.re - y.im * v.im);
        o.im += sign * (y.re * v.im + y.im * v.re);
    }
};

// Writes one entry's terms into a target. Ground terms (node -1) are dropped; a term
// that is not a finite real marks the entry invalid instead of reaching the system.
// With `derivative` set every term is its derivative by omega instead: terms that do
// not depend on omega (the sources among them) add nothing.
class Stamper {
public:
    Stamper(const StampTarget& target, const NetEntry& entry, int nodeCount, bool derivative)
        : target_(target), e_(entry), nodeCount_(nodeCount), derivative_(derivative) {}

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
    // from a to b. dy is its derivative by omega.
    void admittance(Complex y, int a, int b, Complex dy = {}) { transadmittance(y, a, b, a, b, dy); }

    // A current y x (V(c) - V(d)) out of the node of terminal a into that of b.
    void transadmittance(Complex y, int a, int b, int c, int d, Complex dy = {}) {
        const Complex term = derivative_ ? dy : y;
        if (!accept(term)) return;
        const int p = node(a);
        const int q = node(b);
        const int r = node(c);
        const int t = node(d);
        add(p, r, term, 1);
        add(q, t, term, 1);
        add(p, t, term, -1);
        add(q, r, term, -1);
    }

    // Adds a real, constant in omega, to one cell, by node or unknown numbers.
    void addReal(int row, int column, double x) {
        const Complex term{derivative_ ? 0 : x, 0};
        if (accept(term)) add(row, column, term, 1);
    }
    void addImaginary(int row, int column, double x, double dx) {
        const Complex term{0, derivative_ ? dx : x};
        if (accept(term)) add(row, column, term, 1);
    }

private:
    // A term that is no finite real invalidates the entry; a zero term adds nothing.
    bool accept(Complex y) {
        if (std::isfinite(y.re) && std::isfinite(y.im)) return isNonZero(y);
        valid_ = false;
        return false;
    }

    void add(int row, int column, Complex y, int sign) {
        if (row < 0 || column < 0) return;
        target_.add(row, column, y, sign);
    }

    const StampTarget& target_;
    const NetEntry& e_;
    int nodeCount_;
    bool derivative_;
    bool valid_ = true;
};

AnalysisOutcome invalid(AnalysisStatus status, const NetEntry& e) { return {status, e.name}; }

// A term y of the form c / omega changes by -y / omega.
Complex inverseRate(Complex y, double omega) { return {-y.re / omega, -y.im / omega}; }

void stampTransformer(Stamper& s, double d, double omega) {
    const double l1 = s.value(1), l2 = s.value(2), m = s.value(3);
    const Complex self1{0, -(l2 / d) * omega}, self2{0, -(l1 / d) * omega}, mutual{0, (m / d) * omega};
    s.admittance(self1, 1, 2, inverseRate(self1, omega));
    s.admittance(self2, 3, 4, inverseRate(self2, omega));
    s.transadmittance(mutual, 1, 2, 3, 4, inverseRate(mutual, omega));
    s.transadmittance(mutual, 3, 4, 1, 2, inverseRate(mutual, omega));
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
    s.addImaginary(s.node(3), s.node(1), k, -k / omega);
    s.addImaginary(s.node(3), s.node(2), -k, k / omega);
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

AnalysisOutcome stampEntry(const NetEntry& e, double omega, Stamper& s, int& branch) {
    if (!valuesFinite(e) || dividesByZero(e, omega)) return invalid(AnalysisStatus::invalidParameter, e);
    using enum ElementKind;
    switch (e.kind) {
        case Resistor:
            if (s.value(1) != 0) s.admittance({1 / s.value(1), 0}, 1, 2);
            break;
        case Inductor:
            if (s.value(1) != 0 && omega != 0) {
                const Complex y{0, -1 / (s.value(1) * omega)};
                s.admittance(y, 1, 2, inverseRate(y, omega));
            }
            break;
        case Capacitor: s.admittance({0, omega * s.value(1)}, 1, 2, {0, s.value(1)}); break;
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

// Every entry in order, each through its own stamper; stops at the first invalid one.
AnalysisOutcome stampAll(const Netlist& netlist, double omega, const StampTarget& target, bool derivative) {
    int branch = netlist.nodeCount;
    for (const NetEntry& e : netlist.entries) {
        Stamper s(target, e, netlist.nodeCount, derivative);
        AnalysisOutcome outcome = stampEntry(e, omega, s, branch);
        if (!outcome.solved()) return outcome;
    }
    return {};
}

}  // namespace

AnalysisOutcome assembleMatrix(const Netlist& netlist, double omega, ComplexMatrix& matrix) {
    matrix.reset(netlist.unknownCount());
    return stampAll(netlist, omega, {.matrix = &matrix}, false);
}

AnalysisOutcome multiplyDerivative(const Netlist& netlist, double omega, const std::vector<Complex>& x,
                                   std::vector<Complex>& product) {
    product.assign(x.size(), Complex{});
    return stampAll(netlist, omega, {.x = &x, .product = &product}, true);
}

}  // namespace tirenka
