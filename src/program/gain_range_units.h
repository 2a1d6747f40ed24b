#pragma once
// A-MAX and A-MIN carried from volts to decibels and back when the module unit changes,
// so that the part of the curve in view stays in view.
#include "core/settings.h"

namespace tirenka {

// Rewrites upperGain and lowerGain, now in the unit of settings.moduleUnit, in `unit`
// (x -> 10^(x/20) to volts, x -> 20 log10 x to decibels). Nothing when the units agree.
// A non-positive volt limit has no logarithm: A-MIN becomes 60 dB below A-MAX; with
// A-MAX not positive either, or limits the other unit cannot hold apart, the start
// range is taken.
void carryGainRange(Settings& settings, ModuleUnit unit);

}  // namespace tirenka
