#pragma once
// The module in decibels as the plot, the cursor readout and the results file show it.
#include <cmath>

#include "core/settings.h"

namespace tirenka {

// A module of exactly 0 has no logarithm: it reads as this small fixed value.
inline constexpr double ZeroModuleDecibels = 1.05e-6;

inline double moduleDecibels(double module) {
    return module == 0 ? ZeroModuleDecibels : 20 * std::log(module) / std::log(10.0);
}

// The value the gain graph plots: volts or decibels, as the setting says.
inline double plottedGain(double module, ModuleUnit unit) {
    return unit == ModuleUnit::volt ? module : moduleDecibels(module);
}

}  // namespace tirenka
