#pragma once
// Exact points of a sampled response: a crossing refined from the two neighbouring
// points that bracket it, and the largest module refined around its largest sample.
#include <functional>
#include <optional>

#include "analysis/response_trace.h"

namespace tirenka {

// What crosses zero: the module against a level, the phase against -180 degrees.
using CrossingValue = std::function<double(const TracePoint&)>;

// a and b are solved neighbours on either side of the crossing (a value of 0 counts
// with the positive ones). Converges to 1e-10 of the frequency; nothing when the
// system has no answer at a frequency on the way.
std::optional<TracePoint> refineCrossing(const ResponseTrace& trace, TracePoint a, TracePoint b,
                                         const CrossingValue& value);

// The largest module between the solved neighbours of the solved point `index`, to
// 1e-7 of the frequency and 1e-13 of the module; the point itself when nothing near it
// is larger.
TracePoint refinePeak(const ResponseTrace& trace, std::size_t index);

}  // namespace tirenka
