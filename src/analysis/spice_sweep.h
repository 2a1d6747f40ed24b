#pragma once
// The AC sweep an ngspice netlist asks for to match the plot: the settings' F1..F2 in
// hertz, as dense as the plot's 551 columns.
#include <optional>

#include "analysis/spice_export.h"
#include "core/settings.h"

namespace tirenka {

// Nothing for ranges the sweep cannot use: F1 >= F2, a negative F1, F1 = 0 on a
// logarithmic axis, an F2 whose angular frequency is beyond the largest double (ngspice
// works with it, and would compute nothing).
std::optional<SpiceSweep> plotSpiceSweep(const Settings& settings);

}  // namespace tirenka
