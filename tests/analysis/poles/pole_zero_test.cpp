// Poles and zeros against closed forms: each circuit's H(s) worked out by hand, its roots
// and K compared within 1e-9, and every answer held to the solver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "analysis/poles/pole_zero_analysis.h"
#include "analysis/poles/pole_zero_identity.h"
#include "analysis/test_circuits.h"

namespace tirenka {
namespace {

using test::NetlistBuilder;

constexpr double Tolerance = 1e-9;

// Each expected root matched to the nearest root not yet matched, within the tolerance
// of the larger of its modulus and the list's largest.
void expectRoots(const std::vector<Complex>& actual, std::vector<Complex> expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    double scale = 1;
    for (Complex e : expected) scale = std::max(scale, std::hypot(e.re, e.im));
    std::vector<bool> used(actual.size());
    for (Complex e : expected) {
        size_t best = actual.size();
        double distance = INFINITY;
        for (size_t i = 0; i < actual.size(); ++i)
            if (const double d = std::hypot(actual[i].re - e.re, actual[i].im - e.im); !used[i] && d < distance)
                best = i, distance = d;
        ASSERT_LT(best, actual.size());
        used[best] = true;
        EXPECT_LE(distance, Tolerance * std::max(std::hypot(e.re, e.im), Tolerance * scale))
            << what << ": expected " << e.re << " " << e.im << ", nearest " << actual[best].re << " "
            << actual[best].im;
    }
}

struct ClosedForm {
    const char* title;
    Netlist netlist;
    QuantityChoice choice;
    std::vector<Complex> poles;
    std::vector<Complex> zeros;
    std::vector<Complex> cancelled;
    double gain;
};

QuantityChoice voltage(int node) { return {PlotQuantity::voltage, node, 1}; }

// The roots of a s^2 + b s + c, real or a conjugate pair, without cancellation.
std::vector<Complex> quadraticRoots(double a, double b, double c) {
    const double d = b * b - 4 * a * c;
    if (d < 0) return {{-b / (2 * a), -std::sqrt(-d) / (2 * a)}, {-b / (2 * a), std::sqrt(-d) / (2 * a)}};
    const double q = -(b + std::copysign(std::sqrt(d), b)) / 2;
    return {{q / a, 0}, {c / q, 0}};
}

ClosedForm rcLowPass() {
    // 1 / (1 + s RC): one pole at -1/RC and no zero.
    return {"RcLowPass",
            NetlistBuilder().add("V1", {1, 0}, {1}).add("R1", {1, 2}, {1e3}).add("C1", {2, 0}, {1e-7}).netlist(),
            voltage(2), {{-1e4, 0}}, {}, {}, 1e4};
}

ClosedForm seriesRlcBandPass() {
    // (R/L) s / (s^2 + (R/L) s + 1/LC): w0 = 1e4, Q = 1, a zero at the origin.
    return {"SeriesRlcBandPass",
            NetlistBuilder()
                .add("V1", {1, 0}, {1})
                .add("L1", {1, 2}, {1e-2})
                .add("C1", {2, 3}, {1e-6})
                .add("R1", {3, 0}, {100})
                .netlist(),
            voltage(3), quadraticRoots(1, 1e4, 1e8), {{0, 0}}, {}, 1e4};
}

ClosedForm sallenKey() {
    // Unity gain on an ideal op-amp: w0 = 1 / sqrt(R1 R2 C1 C2) = 7071, Q = 1/sqrt(2).
    return {"SallenKeyOnAnIdealOpAmp",
            NetlistBuilder()
                .add("V1", {1, 0}, {1})
                .add("R1", {1, 2}, {1e4})
                .add("R2", {2, 3}, {1e4})
                .add("C1", {3, 0}, {1e-8})
                .add("C2", {2, 4}, {2e-8})
                .add("A1", {4, 3, 4}, {1e6, 0})
                .netlist(),
            voltage(4), {{-5000, -5000}, {-5000, 5000}}, {}, {}, 5e7};
}

ClosedForm twinT() {
    // (s^2 + w0^2) / (s^2 + 4 w0 s + w0^2) with w0 = 1/RC: zeros on the j omega axis; the
    // network's third root at -w0 is a pole and a zero at once.
    const double w0 = 1e4;
    return {"TwinTNotch",
            NetlistBuilder()
                .add("V1", {1, 0}, {1})
                .add("R1", {1, 2}, {1e4})
                .add("R2", {2, 3}, {1e4})
                .add("R3", {4, 0}, {5e3})
                .add("C2", {1, 4}, {1e-8})
                .add("C3", {4, 3}, {1e-8})
                .add("C1", {2, 0}, {2e-8})
                .netlist(),
            voltage(3), quadraticRoots(1, 4 * w0, w0 * w0), {{0, -w0}, {0, w0}}, {{-w0, 0}}, 1};
}

ClosedForm butterworth() {
    // A doubly terminated fifth-order ladder of 1 ohm ends and g_k = 2 sin((2k - 1) pi / 10),
    // scaled to w0: its poles lie on the circle of radius w0, 36 degrees apart.
    const double w0 = 1e4;
    auto g = [&](int k) { return 2 * std::sin((2 * k - 1) * M_PI / 10) / w0; };
    std::vector<Complex> poles;
    for (int k = 0; k < 5; ++k) {
        const double angle = M_PI * (2 * k + 6) / 10;
        poles.push_back({w0 * std::cos(angle), w0 * std::sin(angle)});
    }
    return {"ButterworthFifthOrder",
            NetlistBuilder()
                .add("V1", {1, 0}, {1})
                .add("R1", {1, 2}, {1})
                .add("C1", {2, 0}, {g(1)})
                .add("L2", {2, 3}, {g(2)})
                .add("C3", {3, 0}, {g(3)})
                .add("L4", {3, 4}, {g(4)})
                .add("C5", {4, 0}, {g(5)})
                .add("R2", {4, 0}, {1})
                .netlist(),
            voltage(4), poles, {}, {}, 0.5 * std::pow(w0, 5)};
}

ClosedForm integratorOnAGainBandwidthOpAmp() {
    // With A = wt / s behind Rout: H = (s^2 tauo - wt) / (s ((tau + tauo) s + 1 + tau wt)),
    // tau = RC and tauo = Rout C: a pole at the origin and a zero in the right half-plane.
    const double tau = 1e-4, tauo = 75 * 1e-8, wt = 2 * M_PI * 1e6;
    return {"IntegratorOnAGainBandwidthOpAmp",
            NetlistBuilder()
                .add("V1", {1, 0}, {1})
                .add("R1", {1, 2}, {1e4})
                .add("C1", {2, 3}, {1e-8})
                .add("A1", {2, 0, 3}, {1e6, 75})
                .netlist(),
            voltage(3), {{0, 0}, {-(1 + tau * wt) / (tau + tauo), 0}},
            {{-std::sqrt(wt / tauo), 0}, {std::sqrt(wt / tauo), 0}}, {}, tauo / (tau + tauo)};
}

ClosedForm gyratorInductor() {
    // A gyrator of 1 kohm ending in 1 uF is an inductor of C Rg^2 = 1 H: sL / (R + sL).
    return {"GyratorInductor",
            NetlistBuilder()
                .add("V1", {1, 0}, {1})
                .add("R1", {1, 2}, {1e3})
                .add("Y1", {2, 0, 3, 0}, {1e3})
                .add("C1", {3, 0}, {1e-6})
                .netlist(),
            voltage(2), {{-1e3, 0}}, {{0, 0}}, {}, 1};
}

ClosedForm commonSourceWithFeedbackCapacitor() {
    // (s Cgd - gm) / (1/RD + s (Cgd + CL)): a zero at gm / Cgd = 2e9 rad/s, six decades
    // above the pole, which must stay finite.
    const double gm = 2e-3, cgd = 1e-12, cl = 1e-7, rd = 1e4;
    return {"RightHalfPlaneZeroOfACommonSourceStage",
            NetlistBuilder()
                .add("V1", {1, 0}, {1})
                .add("M1", {2, 1, 0}, {gm, 0})
                .add("C1", {1, 2}, {cgd})
                .add("R1", {2, 0}, {rd})
                .add("C2", {2, 0}, {cl})
                .netlist(),
            voltage(2), {{-1 / (rd * (cgd + cl)), 0}}, {{gm / cgd, 0}}, {}, cgd / (cgd + cl)};
}

ClosedForm parallelTankImpedance() {
    // Z = (s / C) / (s^2 + s / RC + 1 / LC); the current source does not matter.
    return {"ImpedanceOfAParallelTank",
            NetlistBuilder()
                .add("I1", {0, 1}, {1e-3})
                .add("R1", {1, 0}, {1e3})
                .add("L1", {1, 0}, {1e-3})
                .add("C1", {1, 0}, {1e-6})
                .netlist(),
            {PlotQuantity::impedance, 1, 1}, quadraticRoots(1, 1e3, 1e9), {{0, 0}}, {}, 1e6};
}

ClosedForm ratioWhoseReferenceZeroCancels() {
    // V(2) has a zero at -1/(R2 C2) and V(5) = V(2) / (1 + s R3 C3): in the ratio it cancels.
    return {"RatioWhoseReferenceZeroCancels",
            NetlistBuilder()
                .add("V1", {1, 0}, {1})
                .add("R1", {1, 2}, {1e3})
                .add("R2", {2, 3}, {1e3})
                .add("C2", {3, 0}, {1e-6})
                .add("E1", {4, 0, 2, 0}, {1})
                .add("R3", {4, 5}, {1e3})
                .add("C3", {5, 0}, {1e-7})
                .netlist(),
            {PlotQuantity::ratio, 5, 2}, {{-1e4, 0}}, {}, {{-1e3, 0}}, 1e4};
}

ClosedForm tripleRoot() {
    // Three equal RC sections, buffered: 1 / (1 + s RC)^3, a pole listed three times.
    return {"TripleRootOfBufferedSections",
            NetlistBuilder()
                .add("V1", {1, 0}, {1})
                .add("R1", {1, 2}, {1e3})
                .add("C1", {2, 0}, {1e-6})
                .add("E1", {3, 0, 2, 0}, {1})
                .add("R2", {3, 4}, {1e3})
                .add("C2", {4, 0}, {1e-6})
                .add("E2", {5, 0, 4, 0}, {1})
                .add("R3", {5, 6}, {1e3})
                .add("C3", {6, 0}, {1e-6})
                .netlist(),
            voltage(6), {{-1e3, 0}, {-1e3, 0}, {-1e3, 0}}, {}, {}, 1e9};
}

ClosedForm inductorLoop() {
    // Two inductors in parallel are L/2 to the source, sL / (R + sL); the current that
    // circles between them is a natural frequency at the origin that H never shows.
    return {"InductorLoop",
            NetlistBuilder()
                .add("V1", {1, 0}, {1})
                .add("R1", {1, 2}, {1e3})
                .add("L1", {2, 0}, {2e-3})
                .add("L2", {2, 0}, {2e-3})
                .netlist(),
            voltage(2), {{-1e6, 0}}, {{0, 0}}, {{0, 0}}, 1};
}

ClosedForm transformer() {
    // s M R2 / ((L1 L2 - M^2) s^2 + (L1 R2 + R1 L2) s + R1 R2), from the winding equations.
    const double l1 = 1e-3, l2 = 4e-3, m = 1.8e-3, r1 = 50, r2 = 200, d = l1 * l2 - m * m;
    return {"Transformer",
            NetlistBuilder()
                .add("V1", {1, 0}, {1})
                .add("R1", {1, 2}, {r1})
                .add("N1", {2, 0, 3, 0}, {l1, l2, m})
                .add("R2", {3, 0}, {r2})
                .netlist(),
            voltage(3), quadraticRoots(d, l1 * r2 + r1 * l2, r1 * r2), {{0, 0}}, {}, m * r2 / d};
}

ClosedForm resistiveDivider() {
    return {"NoFinitePoles",
            NetlistBuilder().add("V1", {1, 0}, {1}).add("R1", {1, 2}, {1e3}).add("R2", {2, 0}, {1e3}).netlist(),
            voltage(2), {}, {}, {}, 0.5};
}

class PoleZeroClosedForms : public testing::TestWithParam<ClosedForm (*)()> {};

TEST_P(PoleZeroClosedForms, RootsAndGainAreTheFormula) {
    const ClosedForm c = GetParam()();
    const PoleZeroAnalysis a = analysePoleZeros(c.netlist, c.choice);
    ASSERT_TRUE(a.result) << c.title;
    EXPECT_EQ(a.result->status, PoleZeroStatus::exact) << c.title;
    expectRoots(a.result->poles, c.poles, std::string(c.title) + " poles");
    expectRoots(a.result->zeros, c.zeros, std::string(c.title) + " zeros");
    expectRoots(a.result->cancelled, c.cancelled, std::string(c.title) + " cancelled");
    ASSERT_TRUE(a.result->gain) << c.title;
    EXPECT_NEAR(*a.result->gain, c.gain, Tolerance * std::abs(c.gain)) << c.title;
    const test::IdentityCheck check = test::checkIdentity(c.netlist, c.choice, *a.result);
    EXPECT_GE(check.points, 15) << c.title;
    EXPECT_LE(check.worst, Tolerance) << c.title;
}

INSTANTIATE_TEST_SUITE_P(Circuits, PoleZeroClosedForms,
                         testing::Values(rcLowPass, seriesRlcBandPass, sallenKey, twinT, butterworth,
                                         integratorOnAGainBandwidthOpAmp, gyratorInductor,
                                         commonSourceWithFeedbackCapacitor, parallelTankImpedance,
                                         ratioWhoseReferenceZeroCancels, tripleRoot, inductorLoop, transformer,
                                         resistiveDivider),
                         [](const testing::TestParamInfo<ClosedForm (*)()>& info) { return info.param().title; });

}  // namespace
}  // namespace tirenka
