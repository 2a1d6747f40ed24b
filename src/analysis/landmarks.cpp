#include "analysis/landmarks.h"

#include <algorithm>
#include <cmath>

#include "analysis/decibels.h"
#include "analysis/point_analysis.h"
#include "analysis/trace_refinement.h"

namespace tirenka {

namespace {

constexpr double CrossoverPhase = -180;

bool negative(double v) { return v < 0; }

CrossingValue moduleAgainst(double level) {
    return [level](const TracePoint& p) { return p.module - level; };
}

double phaseAgainstCrossover(const TracePoint& p) { return p.phase - CrossoverPhase; }

// A side change between two solved points is refined only when they are neighbours:
// across a frequency without an answer the response is unknown (a pole may sit there),
// so no crossing is ever reported across one.
std::optional<TracePoint> refineBetween(const ResponseTrace& trace, std::size_t i, std::size_t j,
                                        const CrossingValue& value) {
    const std::vector<TracePoint>& p = trace.points();
    const std::size_t lo = std::min(i, j);
    const std::size_t hi = std::max(i, j);
    if (hi - lo != 1) return std::nullopt;
    return refineCrossing(trace, p[lo], p[hi], value);
}

// The first crossing met walking from the solved point `start` by `step` (+1 or -1).
std::optional<TracePoint> nearestCrossing(const ResponseTrace& trace, std::size_t start, int step,
                                          const CrossingValue& value) {
    const std::vector<TracePoint>& p = trace.points();
    const auto count = static_cast<std::ptrdiff_t>(p.size());
    std::size_t previous = start;
    for (auto i = static_cast<std::ptrdiff_t>(start) + step; i >= 0 && i < count; i += step) {
        const auto at = static_cast<std::size_t>(i);
        if (!p[at].solved) continue;
        if (negative(value(p[at])) != negative(value(p[previous]))) return refineBetween(trace, previous, at, value);
        previous = at;
    }
    return std::nullopt;
}

std::vector<TracePoint> everyCrossing(const ResponseTrace& trace, const CrossingValue& value) {
    const std::vector<TracePoint>& p = trace.points();
    std::vector<TracePoint> found;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (!p[i].solved || !p[i + 1].solved || negative(value(p[i])) == negative(value(p[i + 1]))) continue;
        if (const std::optional<TracePoint> c = refineBetween(trace, i, i + 1, value)) found.push_back(*c);
    }
    return found;
}

std::optional<double> frequencyOf(const std::optional<TracePoint>& p) {
    return p ? std::optional<double>(p->frequency) : std::nullopt;
}

HalfPowerBand halfPowerBand(const ResponseTrace& trace, std::size_t peakIndex, bool peakAtF1) {
    const CrossingValue value = moduleAgainst(trace.points()[peakIndex].module * std::sqrt(0.5));
    HalfPowerBand band;
    band.low = frequencyOf(nearestCrossing(trace, peakIndex, -1, value));
    band.high = frequencyOf(nearestCrossing(trace, peakIndex, +1, value));
    if (band.low && band.high) {
        band.bandwidth = *band.high - *band.low;
        band.center = std::sqrt(*band.low * *band.high);
        band.q = *band.center / *band.bandwidth;
    } else if (band.high && peakAtF1) {
        band.bandwidth = band.high;
    }
    return band;
}

std::optional<std::size_t> largestModule(const std::vector<TracePoint>& p) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].solved && (!best || p[i].module > p[*best].module)) best = i;
    return best;
}

}  // namespace

bool landmarkRangeUsable(const Settings& s) {
    const double f1 = s.initialFrequency;
    const double f2 = s.finalFrequency;
    if (!(0 <= f1 && f1 < f2) || !std::isfinite(angularFrequency(f2, s.frequencyUnit))) return false;
    return f1 > 0 || s.frequencyAxis == AxisScale::linear;
}

LandmarkSearch findLandmarks(const ResponseProbe& probe, double f1, double f2) {
    ResponseTrace trace(probe);
    const AnalysisOutcome sampled = trace.sample(f1, f2);
    if (!sampled.solved()) return {sampled, std::nullopt};
    const std::optional<std::size_t> largest = largestModule(trace.points());
    if (!largest) return {AnalysisOutcome::singular(), std::nullopt};
    const TracePoint top = refinePeak(trace, *largest);
    const std::size_t peakIndex = top.frequency == trace.points()[*largest].frequency ? *largest : trace.insert(top);

    Landmarks l;
    l.peak = {top.frequency, top.module, moduleDecibels(top.module), top.phase};
    l.halfPower = halfPowerBand(trace, peakIndex, top.frequency == trace.points().front().frequency);
    for (const TracePoint& c : everyCrossing(trace, moduleAgainst(1)))
        l.unityGain.push_back({c.frequency, c.phase, 180 + c.phase});
    for (const TracePoint& c : everyCrossing(trace, phaseAgainstCrossover)) {
        const double db = moduleDecibels(c.module);
        l.phaseCrossover.push_back({c.frequency, c.module, db, -db});
    }
    return {{}, l};
}

LandmarkSearch findLandmarks(SweepSolver& solver, const Netlist& netlist, const Settings& settings) {
    const ResponseProbe probe = [&](double f, NodeResponse& response) {
        return solveChosen(solver, netlist, settings, f, response);
    };
    return findLandmarks(probe, settings.initialFrequency, settings.finalFrequency);
}

}  // namespace tirenka
