#include "analysis/response_trace.h"

#include <algorithm>
#include <cmath>

#include "analysis/continuous_phase.h"

namespace tirenka {

namespace {

// About 1.9 % between neighbours: the benchmark's 8 decades take under a thousand
// solves, and the extra points below resolve whatever moves faster.
constexpr double PointsPerDecade = 120;
constexpr int LeastPoints = 512;
constexpr int MostPoints = 4096;
// A linear axis may start at 0: the zero point, then these decades below F2.
constexpr double DecadesBelowF2FromZero = 9;

// Neighbours this far apart get a point between them, halving the interval at most
// MaxDepth times (to about 1e-9 of it): a phase that turns faster would be followed to
// the wrong turn, a module that changes faster may hide a crossing.
constexpr double MostPhaseStep = 45;
constexpr double MostModuleRatio = 2;
constexpr int MaxDepth = 30;

double midpoint(double a, double b) { return a > 0 ? std::sqrt(a * b) : (a + b) / 2; }

bool steep(const TracePoint& a, const TracePoint& b) {
    if (std::abs(b.phase - a.phase) > MostPhaseStep) return true;
    const double low = std::min(a.module, b.module);
    const double high = std::max(a.module, b.module);
    return high > MostModuleRatio * low;
}

std::vector<double> sampleFrequencies(double f1, double f2) {
    std::vector<double> f;
    if (f1 <= 0) f.push_back(f1);
    const double low = f1 > 0 ? f1 : f2 * std::pow(10.0, -DecadesBelowF2FromZero);
    const double decades = std::log10(f2 / low);
    const int count = std::clamp(static_cast<int>(std::ceil(decades * PointsPerDecade)) + 1, LeastPoints, MostPoints);
    for (int i = 0; i < count - 1; ++i) f.push_back(low * std::pow(f2 / low, static_cast<double>(i) / (count - 1)));
    f.push_back(f2);
    return f;
}

}  // namespace

ResponseTrace::Raw ResponseTrace::solve(double f) const {
    Raw raw;
    raw.frequency = f;
    raw.outcome = probe_(f, raw.response);
    return raw;
}

const TracePoint* ResponseTrace::lastSolved() const {
    const auto found = std::find_if(points_.rbegin(), points_.rend(), [](const TracePoint& p) { return p.solved; });
    return found == points_.rend() ? nullptr : &*found;
}

bool ResponseTrace::extendTo(const Raw& next, int depth) {
    if (!next.outcome.solved() && !next.outcome.singularSystem()) {
        failure_ = next.outcome;
        return false;
    }
    TracePoint b{next.frequency, next.outcome.solved(), next.response.module, next.response.phase};
    const TracePoint* previous = lastSolved();
    if (b.solved && previous) b.phase = followPhase(b.phase, previous->phase);
    if (points_.empty()) {
        points_.push_back(b);
        return true;
    }
    const TracePoint a = points_.back();
    if (depth < MaxDepth && a.solved && b.solved && steep(a, b)) {
        if (!extendTo(solve(midpoint(a.frequency, b.frequency)), depth + 1)) return false;
        return extendTo(next, depth + 1);
    }
    points_.push_back(b);
    return true;
}

AnalysisOutcome ResponseTrace::sample(double f1, double f2) {
    points_.clear();
    failure_ = {};
    for (double f : sampleFrequencies(f1, f2))
        if (!extendTo(solve(f), 0)) return failure_;
    return {};
}

std::optional<TracePoint> ResponseTrace::probeNear(double f, const TracePoint& neighbour) const {
    const Raw raw = solve(f);
    if (!raw.outcome.solved()) return std::nullopt;
    return TracePoint{f, true, raw.response.module, followPhase(raw.response.phase, neighbour.phase)};
}

std::size_t ResponseTrace::insert(const TracePoint& point) {
    const auto at = std::lower_bound(points_.begin(), points_.end(), point.frequency,
                                     [](const TracePoint& p, double f) { return p.frequency < f; });
    const auto index = static_cast<std::size_t>(at - points_.begin());
    points_.insert(at, point);
    return index;
}

}  // namespace tirenka
