#pragma once
// One component's value set otherwise in the netlist alone: the curves of a stepped
// value and their landmarks, with the nodes as numbered.
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/landmarks.h"
#include "analysis/netlist.h"
#include "core/settings.h"

namespace tirenka {

// The netlist with the first value of the first component named `name` set to `value`;
// nothing when no component has that name.
std::optional<Netlist> netlistWithValue(const Netlist& netlist, std::string_view name, double value);

// The landmarks of the settings' range for each value in turn. Precondition: the
// netlist has a component of that name, and landmarkRangeUsable(settings).
std::vector<LandmarkSearch> steppedLandmarks(const Netlist& netlist, const Settings& settings, std::string_view name,
                                             const std::vector<double>& values);

}  // namespace tirenka
