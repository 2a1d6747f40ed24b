#include "analysis/landmarks.h"

#include <algorithm>
#include <cmath>

#include "analysis/decibels.h"
#include "analysis/point_analysis.h"
#include "analysis/sweep_producer.h"
#include "analysis/trace_refinement.h"

namespace tirenka {

namespace {

constexpr double CrossoverPhase = -180;
// How near a level, relative to it, a value is as good as on it: ten times what the peak
// search settles the module to, so a peak that passes a level by less may as well only
// touch it.
constexpr double LevelTolerance = 1e-12;

bool onLevel(double offset, double level) { return std::fabs(offset) <= LevelTolerance * std::fabs(level); }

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

// The solved point strictly between two crossings farthest from the level; nothing when
// a point between has no answer (a pole may lie there) or none lies between.
struct Excursion {
    std::optional<TracePoint> farthest;
    bool unknown = false;
};

Excursion excursionBetween(const ResponseTrace& trace, const TracePoint& a, const TracePoint& b,
                           const CrossingValue& value) {
    Excursion e;
    for (const TracePoint& p : trace.points()) {
        if (p.frequency <= a.frequency || p.frequency >= b.frequency) continue;
        if (!p.solved) return {std::nullopt, true};
        if (!e.farthest || std::fabs(value(p)) > std::fabs(value(*e.farthest))) e.farthest = p;
    }
    return e;
}

// Crossings between which the response never leaves the level by more than the root
// finding can tell are one: a touch that does not cross (two of them), or a crossing the
// rounding made three of. The point farthest from the level between them stands for
// them, so a peak that touches the level is listed at the peak.
std::vector<TracePoint> distinctCrossings(const ResponseTrace& trace, const std::vector<TracePoint>& crossings,
                                          const CrossingValue& value, double level) {
    std::vector<TracePoint> distinct;
    for (const TracePoint& c : crossings) {
        if (!distinct.empty()) {
            const Excursion e = excursionBetween(trace, distinct.back(), c, value);
            if (!e.unknown && onLevel(e.farthest ? value(*e.farthest) : 0, level)) {
                if (e.farthest) distinct.back() = *e.farthest;
                continue;
            }
        }
        distinct.push_back(c);
    }
    return distinct;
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
    const CrossingValue unity = moduleAgainst(1);
    std::vector<TracePoint> unityPoints = distinctCrossings(trace, everyCrossing(trace, unity), unity, 1);
    // A peak just short of 1 touches it as much as one just beyond: it is listed too.
    if (unityPoints.empty() && onLevel(unity(top), 1)) unityPoints.push_back(top);
    for (const TracePoint& c : unityPoints) l.unityGain.push_back({c.frequency, c.phase, 180 + c.phase});
    const CrossingValue crossover = phaseAgainstCrossover;
    for (const TracePoint& c :
         distinctCrossings(trace, everyCrossing(trace, crossover), crossover, CrossoverPhase)) {
        const double db = moduleDecibels(c.module);
        l.phaseCrossover.push_back({c.frequency, c.module, db, -db});
    }
    return {{}, l};
}

LandmarkSearch findLandmarks(SweepSolver& solver, const Netlist& netlist, const Settings& settings) {
    const SweepProducer producer(solver, netlist, settings, false);
    const ResponseProbe probe = [&](double f, NodeResponse& response) {
        const SweepPoint point = producer.at(f);
        response = point.response;
        return point.outcome;
    };
    return findLandmarks(probe, settings.initialFrequency, settings.finalFrequency);
}

}  // namespace tirenka
