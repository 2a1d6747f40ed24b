#include "analysis/spice_sweep.h"

#include <algorithm>
#include <cmath>

#include "analysis/point_analysis.h"

namespace tirenka {

namespace {

constexpr int PlotSteps = 550;
// Beyond this many points a decade, ngspice is asked for a sweep narrower than useful.
constexpr int MostPointsPerDecade = 10000;

// Straight from the unit: through the angular frequency and back, a large F2 overflowed.
double hertz(double frequency, FrequencyUnit unit) {
    return unit == FrequencyUnit::hertz ? frequency : frequency / angularFrequency(1, FrequencyUnit::hertz);
}

}  // namespace

std::optional<SpiceSweep> plotSpiceSweep(const Settings& settings) {
    const double f1 = hertz(settings.initialFrequency, settings.frequencyUnit);
    const double f2 = hertz(settings.finalFrequency, settings.frequencyUnit);
    if (!(f1 < f2) || f1 < 0) return std::nullopt;
    if (!std::isfinite(angularFrequency(settings.finalFrequency, settings.frequencyUnit))) return std::nullopt;
    if (settings.frequencyAxis == AxisScale::linear) return SpiceSweep::linear(f1, f2, PlotSteps + 1);
    if (f1 == 0) return std::nullopt;
    const double perDecade = std::ceil(PlotSteps / std::log10(f2 / f1));
    return SpiceSweep::decade(f1, f2, static_cast<int>(std::clamp(perDecade, 1.0, double{MostPointsPerDecade})));
}

}  // namespace tirenka
