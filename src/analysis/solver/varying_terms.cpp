/*
 * Computes the stamp terms of one netlist entry that change with the angular frequency omega, and
 * each term's derivative in omega. The terms are appended into a caller's VaryingTerms through add
 * and addBetween. Inductors, capacitors, transformers and op-amps that are not ideal produce
 * terms; every other kind produces none. A transformer that cannot be stamped leaves its reason in
 * status instead.
 */
#include "analysis/solver/varying_terms.h"

#include <cmath>

#include "circuit/op_amp_rules.h"

namespace tirenka {

namespace {

constexpr double TwoPi = 6.283185307179586;

// A term of the form c / omega changes by -y / omega.
Complex inverseRate(Complex y, double omega) { return {-y.re / omega, -y.im / omega}; }

// Writes at index count, then advances it. The transformer's four terms are the most any entry
// writes, which matches the array's four slots.
void add(VaryingTerms& t, Complex value, Complex rate, std::array<int8_t, 4> terminals, int8_t power = -1) {
    t.term[static_cast<size_t>(t.count++)] = {value, rate, terminals, power};
}

// A plain admittance between a and b: the current out of a into b is driven by V(a) - V(b).
void addBetween(VaryingTerms& t, Complex value, Complex rate, int8_t a, int8_t b, int8_t power = -1) {
    add(t, value, rate, {a, b, a, b}, power);
}

void transformer(VaryingTerms& t, const NetEntry& e, double omega) {
    const double l1 = e.value[0], l2 = e.value[1], m = e.value[2];
    // d is the inductance determinant times omega squared. For L1 = L2 = 1, M = 0.5 and omega = 2,
    // d = 0.75 x 4 = 3, and self1 = -j(1/3)(2) = -j0.667, which is 1/(j 2 x 0.75).
    const double d = (l1 * l2 - m * m) * (omega * omega);
    // A zero d (a singular inductance pair, or omega 0) is reported as an invalid transformer; an
    // overflow is reported as an invalid parameter.
    if (d == 0 || !std::isfinite(d)) {
        t.status = d == 0 ? AnalysisStatus::invalidTransformer : AnalysisStatus::invalidParameter;
        return;
    }
    const Complex self1{0, -(l2 / d) * omega}, self2{0, -(l1 / d) * omega}, mutual{0, (m / d) * omega};
    addBetween(t, self1, inverseRate(self1, omega), 1, 2);
    addBetween(t, self2, inverseRate(self2, omega), 3, 4);
    add(t, mutual, inverseRate(mutual, omega), {1, 2, 3, 4});
    add(t, mutual, inverseRate(mutual, omega), {3, 4, 1, 2});
}

// A finite op-amp's gain 2 pi GB / (j omega), from both inputs into the output.
void opAmpGain(VaryingTerms& t, const NetEntry& e, double omega) {
    const double gb = e.value[0], rout = e.value[1];
    if (opAmpIdeal(rout)) return;
    // k is -(2 pi GB / Rout) / omega. The output draws +jk from input 1 and -jk from input 2, and
    // each rate is -k/omega because the term goes as 1/omega.
    const double k = -(((TwoPi * gb) / rout) / (omega * omega)) * omega;
    add(t, {0, k}, {0, -k / omega}, {3, 0, 1, 0});
    add(t, {0, -k}, {0, k / omega}, {3, 0, 2, 0});
}

}  // namespace

void varyingTerms(const NetEntry& e, double omega, VaryingTerms& t) {
    // Reset on each call, because the same struct is reused from entry to entry.
    t.status = AnalysisStatus::solved;
    t.count = 0;
    using enum ComponentKind;
    switch (e.kind) {
        case Inductor:
            // A zero inductance, or omega 0, adds no term.
            if (e.value[0] != 0 && omega != 0) {
                const Complex y{0, -1 / (e.value[0] * omega)};
                addBetween(t, y, inverseRate(y, omega), 1, 2);
            }
            break;
        // j omega C, with rate jC and power 1.
        case Capacitor: addBetween(t, {0, omega * e.value[0]}, {0, e.value[0]}, 1, 2, 1); break;
        case Transformer: transformer(t, e, omega); break;
        case OpAmp: opAmpGain(t, e, omega); break;
        case Resistor:
        case Gyrator:
        case NpnTransistor:
        case PnpTransistor:
        case NMosfet:
        case PMosfet:
        case VoltageSource:
        case CurrentSource:
        case Vcvs:
        case Vccs:
        case Ccvs:
        case Cccs: break;  // the same at every omega
    }
}

}  // namespace tirenka
