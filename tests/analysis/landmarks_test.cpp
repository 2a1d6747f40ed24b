// The landmarks of responses whose exact values follow from a formula: the search must
// land on them to its tolerances, follow the phase through whole turns, and never
// report a crossing across a frequency without an answer.
#include "analysis/landmarks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>

#include "analysis/test_circuits.h"

namespace tirenka {
namespace {

using namespace tirenka::test;
using Transfer = std::function<std::complex<double>(double f)>;

constexpr double FrequencyTolerance = 1e-9;

ResponseProbe probeOf(Transfer h) {
    return [h](double f, NodeResponse& r) {
        const std::complex<double> v = h(f);
        r = {std::abs(v), std::arg(v) * 180 / M_PI, v.real(), v.imag()};
        return AnalysisOutcome{};
    };
}

std::complex<double> jf(double f, double corner) { return {0, f / corner}; }

void expectFrequency(std::optional<double> found, double expected, const char* what) {
    ASSERT_TRUE(found) << what;
    EXPECT_NEAR(*found, expected, FrequencyTolerance * expected) << what;
}

Landmarks landmarksOf(const Transfer& h, double f1, double f2) {
    const LandmarkSearch search = findLandmarks(probeOf(h), f1, f2);
    EXPECT_TRUE(search.outcome.solved());
    return search.landmarks.value_or(Landmarks{});
}

TEST(Landmarks, LowPassHasItsPeakAtF1AndItsCutoffAsBandwidth) {
    const double fc = 1591.5494309189535;
    const Landmarks l = landmarksOf([&](double f) { return 1.0 / (1.0 + jf(f, fc)); }, 10, 1e6);
    EXPECT_EQ(l.peak.frequency, 10);
    const double peak = 1 / std::hypot(1, 10 / fc);
    EXPECT_NEAR(l.peak.module, peak, 1e-12);
    EXPECT_NEAR(l.peak.db, 20 * std::log10(peak), 1e-9);
    // |H|^2 = 1 / (1 + (f/fc)^2) = peak^2 / 2
    const double high = fc * std::sqrt(2 / (peak * peak) - 1);
    expectFrequency(l.halfPower.high, high, "high");
    EXPECT_FALSE(l.halfPower.low);
    expectFrequency(l.halfPower.bandwidth, high, "bandwidth");
    EXPECT_FALSE(l.halfPower.center);
    EXPECT_FALSE(l.halfPower.q);
    EXPECT_TRUE(l.unityGain.empty());
    EXPECT_TRUE(l.phaseCrossover.empty());
}

struct BandPassCase {
    double f0;
    double q;
    double f1, f2;
};

class BandPassLandmarks : public testing::TestWithParam<BandPassCase> {};

// H = (jf / (f0 Q)) / (1 - (f/f0)^2 + jf / (f0 Q)): peak 1 at f0, edges f0 (sqrt(1 + 1/4Q^2) -+ 1/2Q).
TEST_P(BandPassLandmarks, PeakEdgesCentreAndQ) {
    const auto [f0, q, f1, f2] = GetParam();
    const Landmarks l = landmarksOf(
        [&](double f) {
            const std::complex<double> damping = jf(f, f0 * q);
            return damping / (1.0 - (f / f0) * (f / f0) + damping);
        },
        f1, f2);
    EXPECT_NEAR(l.peak.frequency, f0, 1e-6 * f0);
    EXPECT_NEAR(l.peak.module, 1, 1e-12);
    EXPECT_NEAR(l.peak.phase, 0, 1e-3);
    const double root = std::sqrt(1 + 1 / (4 * q * q));
    expectFrequency(l.halfPower.low, f0 * (root - 1 / (2 * q)), "low");
    expectFrequency(l.halfPower.high, f0 * (root + 1 / (2 * q)), "high");
    expectFrequency(l.halfPower.center, f0, "center");
    ASSERT_TRUE(l.halfPower.q);
    EXPECT_NEAR(*l.halfPower.q, q, 1e-8 * q);
    // The peak touches 0 dB, whichever side of it rounding puts it: once, at the peak.
    ASSERT_EQ(l.unityGain.size(), 1u);
    EXPECT_EQ(l.unityGain[0].frequency, l.peak.frequency);
}

INSTANTIATE_TEST_SUITE_P(Resonances, BandPassLandmarks,
                         testing::Values(BandPassCase{1e3, 0.7, 1, 1e6}, BandPassCase{5.03e4, 10, 1e2, 1e8},
                                         // far narrower than the spacing of the first samples
                                         BandPassCase{2.2e5, 3000, 1, 1e9}, BandPassCase{150, 5, 100, 200}));

// A peak that touches a level is one landmark, however rounding leaves it: a hair above
// (two crossings closer than the root finding can tell apart), a hair below (none), or
// exactly on it; one that passes it clearly gives its two crossings.
TEST(Landmarks, ATouchIsListedOnceAtThePeak) {
    const double f0 = 5.03e3, q = 10;
    const auto scaledBandPass = [&](double scale) -> Transfer {
        // Inverting, so that the phase at the peak is -180 as well.
        return [=](double f) {
            const std::complex<double> damping = jf(f, f0 * q);
            return -scale * damping / (1.0 - (f / f0) * (f / f0) + damping);
        };
    };
    struct Case {
        double scale;
        std::size_t unityGains;
    } cases[] = {{1 + 4.4e-16, 1}, {1 - 4.4e-16, 1}, {1 + 4e-13, 1}, {1, 1}, {1.001, 2}, {0.999, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        const Landmarks l = landmarksOf(scaledBandPass(c.scale), 1e2, 1e6);
        ASSERT_EQ(l.unityGain.size(), c.unityGains);
        if (c.unityGains == 1) {
            EXPECT_EQ(l.unityGain[0].frequency, l.peak.frequency);
            EXPECT_EQ(l.unityGain[0].phase, l.peak.phase);
            EXPECT_NEAR(l.unityGain[0].phaseMargin, 0, 1e-3);
        } else if (c.unityGains == 2) {
            EXPECT_LT(l.unityGain[0].frequency, f0 * 0.999);
            EXPECT_GT(l.unityGain[1].frequency, f0 * 1.001);
        }
        // The phase falls through -180 once, at the peak.
        ASSERT_EQ(l.phaseCrossover.size(), 1u);
        EXPECT_NEAR(l.phaseCrossover[0].frequency, f0, 1e-9 * f0);
    }
}

// Three equal poles: the phase passes -180 at fp sqrt(3), where |H| = A/8, and goes on
// towards -270; four reach -360, so the raw phase wraps through +180 on the way.
TEST(Landmarks, PolesGiveUnityGainPhaseMarginAndGainMargin) {
    for (int poles : {3, 4}) {
        const double a = 1000, fp = 100;
        const Landmarks l = landmarksOf([&](double f) { return a / std::pow(1.0 + jf(f, fp), poles); }, 1, 1e6);
        const double unity = fp * std::sqrt(std::pow(a, 2.0 / poles) - 1);
        ASSERT_EQ(l.unityGain.size(), 1u) << poles;
        EXPECT_NEAR(l.unityGain[0].frequency, unity, FrequencyTolerance * unity) << poles;
        const double phase = -poles * std::atan(unity / fp) * 180 / M_PI;
        EXPECT_NEAR(l.unityGain[0].phase, phase, 1e-6) << poles;
        EXPECT_NEAR(l.unityGain[0].phaseMargin, 180 + phase, 1e-6) << poles;
        ASSERT_EQ(l.phaseCrossover.size(), 1u) << poles;
        const double crossover = fp * std::tan(M_PI / poles);
        EXPECT_NEAR(l.phaseCrossover[0].frequency, crossover, FrequencyTolerance * crossover) << poles;
        const double module = a / std::pow(1 + std::pow(crossover / fp, 2), poles / 2.0);
        EXPECT_NEAR(l.phaseCrossover[0].module, module, 1e-9 * module) << poles;
        EXPECT_NEAR(l.phaseCrossover[0].gainMargin, -20 * std::log10(module), 1e-6) << poles;
    }
}

// A phase of -180 at F1 reads as +180, and from there it is followed: -360 is never
// crossed, and the -180 of the raw phase there is no crossover.
TEST(Landmarks, PhaseStartsInTheHalfOpenTurnAndIsFollowed) {
    const Landmarks l = landmarksOf([&](double f) { return -1.0 / (1.0 + jf(f, 1e3)); }, 10, 1e5);
    EXPECT_GT(l.peak.phase, 179);
    EXPECT_TRUE(l.phaseCrossover.empty());
}

// A band with no answer (as where the system is singular) between F1 and each crossing:
// the crossings beyond it are refined, and none is reported across it.
TEST(Landmarks, NoCrossingIsReportedAcrossAFrequencyWithoutAnAnswer) {
    const double fp = 100;
    const Transfer h = [&](double f) { return 1000.0 / std::pow(1.0 + jf(f, fp), 3); };
    const double unity = fp * std::sqrt(std::pow(1000.0, 2.0 / 3) - 1);
    const double crossover = fp * std::sqrt(3.0);
    const auto withHole = [&](double low, double high) -> ResponseProbe {
        return [=](double f, NodeResponse& r) {
            if (f >= low && f <= high) return AnalysisOutcome::singular();
            return probeOf(h)(f, r);
        };
    };
    const LandmarkSearch across = findLandmarks(withHole(unity * 0.999, unity * 1.001), 1, 1e6);
    ASSERT_TRUE(across.landmarks);
    EXPECT_TRUE(across.landmarks->unityGain.empty());
    ASSERT_EQ(across.landmarks->phaseCrossover.size(), 1u);
    EXPECT_NEAR(across.landmarks->phaseCrossover[0].frequency, crossover, FrequencyTolerance * crossover);

    const LandmarkSearch before = findLandmarks(withHole(10, 11), 1, 1e6);
    ASSERT_TRUE(before.landmarks);
    ASSERT_EQ(before.landmarks->unityGain.size(), 1u);
    EXPECT_NEAR(before.landmarks->unityGain[0].frequency, unity, FrequencyTolerance * unity);
}

TEST(Landmarks, FailuresEndTheSearch) {
    const ResponseProbe never = [](double, NodeResponse&) { return AnalysisOutcome::singular(); };
    const LandmarkSearch singular = findLandmarks(never, 1, 10);
    EXPECT_TRUE(singular.outcome.singularSystem());
    EXPECT_FALSE(singular.landmarks);

    const ResponseProbe noSource = [](double, NodeResponse&) { return AnalysisOutcome{AnalysisStatus::noSource, {}}; };
    const LandmarkSearch refused = findLandmarks(noSource, 1, 10);
    EXPECT_EQ(refused.outcome.status, AnalysisStatus::noSource);
    EXPECT_FALSE(refused.landmarks);
}

struct RangeCase {
    double f1, f2;
    AxisScale axis;
    FrequencyUnit unit;
    bool usable;
};

TEST(Landmarks, RangesTheSearchCanWalk) {
    using enum AxisScale;
    constexpr FrequencyUnit Hz = FrequencyUnit::hertz;
    const RangeCase cases[] = {
        {1e-6, 1e10, logarithmic, Hz, true},  {0, 1, linear, Hz, true},
        {0, 1, logarithmic, Hz, false},       {10, 10, linear, Hz, false},
        {10, 1, linear, Hz, false},           {-1, 1, linear, Hz, false},
        {NAN, 1, linear, Hz, false},          {1, INFINITY, linear, Hz, false},
        {1, 1e308, linear, Hz, false},        {1, 1e308, linear, FrequencyUnit::radiansPerSecond, true},
    };
    for (const RangeCase& c : cases) {
        Settings s;
        s.initialFrequency = c.f1;
        s.finalFrequency = c.f2;
        s.frequencyAxis = c.axis;
        s.frequencyUnit = c.unit;
        EXPECT_EQ(landmarkRangeUsable(s), c.usable) << c.f1 << " .. " << c.f2;
    }
}

// From F1 = 0 (a linear axis): the cutoff of an RC low-pass of the netlist, in hertz
// and in rad/s as the settings say.
TEST(Landmarks, CircuitInTheSettingsUnit) {
    const Netlist rc = NetlistBuilder().add("V1", {1, 0}, {1}).add("R1", {1, 2}, {1e3}).add("C1", {2, 0}, {1e-7}).netlist();
    for (FrequencyUnit unit : {FrequencyUnit::hertz, FrequencyUnit::radiansPerSecond}) {
        Settings s;
        s.frequencyUnit = unit;
        s.analysisNode = 2;
        s.initialFrequency = 0;
        s.finalFrequency = 1e6;
        s.frequencyAxis = AxisScale::linear;
        ASSERT_TRUE(landmarkRangeUsable(s));
        SweepSolver solver;
        const LandmarkSearch search = findLandmarks(solver, rc, s);
        ASSERT_TRUE(search.landmarks);
        EXPECT_EQ(search.landmarks->peak.frequency, 0);
        EXPECT_EQ(search.landmarks->peak.module, 1);
        const double cutoff = unit == FrequencyUnit::hertz ? 1e4 / (2 * M_PI) : 1e4;
        expectFrequency(search.landmarks->halfPower.bandwidth, cutoff, "cutoff");
    }
}

}  // namespace
}  // namespace tirenka
