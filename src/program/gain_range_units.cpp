#include "program/gain_range_units.h"

#include <algorithm>
#include <cmath>

namespace tirenka {

namespace {

// 10^(6000/20) = 1e300 V: beyond it a volt limit would not be a finite real.
constexpr double DecibelLimit = 6000;

// In volts the graph cannot tell apart modules below a few thousandths of A-MAX from 0,
// so a limit at 0 V (or below) shows what 60 dB under A-MAX shows.
constexpr double FloorBelowMaximum = 60;

struct GainRange {
    double upper, lower;
};

double toVolts(double decibels) { return std::pow(10.0, std::clamp(decibels, -DecibelLimit, DecibelLimit) / 20); }

double toDecibels(double volts) { return 20 * std::log10(volts); }

bool usable(GainRange r) { return std::isfinite(r.upper) && std::isfinite(r.lower) && r.lower < r.upper; }

// The start range (in decibels) in `unit`.
GainRange startRange(ModuleUnit unit) {
    const Settings start;
    if (unit == ModuleUnit::decibel) return {start.upperGain, start.lowerGain};
    return {toVolts(start.upperGain), toVolts(start.lowerGain)};
}

GainRange carried(GainRange r, ModuleUnit unit) {
    if (unit == ModuleUnit::volt) return {toVolts(r.upper), toVolts(r.lower)};
    if (!(r.upper > 0)) return startRange(unit);
    const double upper = toDecibels(r.upper);
    return {upper, r.lower > 0 ? toDecibels(r.lower) : upper - FloorBelowMaximum};
}

}  // namespace

void carryGainRange(Settings& s, ModuleUnit unit) {
    if (unit == s.moduleUnit) return;
    const GainRange before{s.upperGain, s.lowerGain};
    GainRange after = carried(before, unit);
    // Limits so far apart or so close that the other unit cannot hold them apart.
    if (usable(before) && !usable(after)) after = startRange(unit);
    s.upperGain = after.upper;
    s.lowerGain = after.lower;
}

}  // namespace tirenka
