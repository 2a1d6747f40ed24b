#pragma once
// The vertical scale of the phase graph when it shows the continuous phase or the group
// delay: neither has fixed limits, so the scale is chosen from the values once the
// sweep has them.
#include <span>
#include <vector>

#include "plot/plot_layout.h"

namespace tirenka {

struct LowerGraphScale {
    double top = 180;      // the value at phaseTop
    double bottom = -180;  // the value at phaseBottom
    std::vector<double> levels;  // labelled, from bottom to top

    int row(const PlotLayout& layout, double value) const;
};

// Multiples of 45 degrees covering the values, at most nine levels (the step doubles
// until they fit). Precondition: values not empty, all finite.
LowerGraphScale continuousPhaseScale(std::span<const double> values);

// The values' own range, with a level at each end and one in the middle; a flat curve
// gets a range around its value. Precondition: values not empty, all finite.
LowerGraphScale groupDelayScale(std::span<const double> values);

// Phases followed along the columns from the first, without turns of 360 degrees.
std::vector<double> continuousPhases(std::span<const double> phases);

}  // namespace tirenka
