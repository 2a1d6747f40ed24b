/*
 * Picks the phase graph's vertical scale once a sweep's values are known, and maps values to rows
 * by it; continuousPhases unwraps raw phases through one PhaseFollower kept across all columns, so
 * their order matters.
 */
#include "plot/lower_graph_scale.h"

#include <algorithm>
#include <cmath>

#include "analysis/continuous_phase.h"
#include "core/number_format.h"

namespace tirenka {

namespace {

constexpr double PhaseStep = 45;
constexpr int MostLevels = 9;
constexpr double RowLimit = 32766;

}  // namespace

int LowerGraphScale::row(const PlotLayout& l, double value) const {
    const double exact = l.phaseTop + (top - value) / (top - bottom) * (l.phaseBottom - l.phaseTop);
    // The row is clamped before rounding, so a value far off the scale still gives a bounded row.
    return static_cast<int>(roundHalfAway(std::clamp(exact, -RowLimit, RowLimit)));
}

LowerGraphScale continuousPhaseScale(std::span<const double> values) {
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    double step = PhaseStep;
    LowerGraphScale s;
    // Example: values from -200 to 100 at step 45 give -225..135, eight spans, which fits;
    // -700..700 gives 32 spans at 45, 16 at 90 and 8 at 180, where the loop stops.
    for (;; step *= 2) {
        s.bottom = std::floor(*lo / step) * step;
        s.top = std::ceil(*hi / step) * step;
        if (s.top == s.bottom) s.top += step;
        if ((s.top - s.bottom) / step < MostLevels) break;
    }
    for (double v = s.bottom; v <= s.top; v += step) s.levels.push_back(v);
    return s;
}

LowerGraphScale groupDelayScale(std::span<const double> values) {
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    LowerGraphScale s{*hi, *lo, {}};
    if (s.top == s.bottom) {
        const double half = s.top == 0 ? 1e-9 : std::fabs(s.top) * 0.1;
        s.top += half;
        s.bottom -= half;
    }
    s.levels = {s.bottom, (s.bottom + s.top) / 2, s.top};
    return s;
}

std::vector<double> continuousPhases(std::span<const double> phases) {
    std::vector<double> out;
    PhaseFollower follower;
    for (double p : phases) out.push_back(follower.next(p));
    return out;
}

}  // namespace tirenka
