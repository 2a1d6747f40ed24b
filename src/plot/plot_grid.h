#pragma once
// The grid lines of the plot: where the vertical frequency lines and the horizontal gain
// lines fall, in the order they are drawn.
#include <vector>

#include "plot/plot_layout.h"

namespace tirenka {

struct FrequencyLine {
    double frequency = 0;
    int column = 0;
    bool decade = false;  // drawn in the axis colour
};

// Logarithmic axis only: the multiples of a power of ten strictly between F1 and F2,
// the step growing tenfold at every decade. Precondition: plottable ranges.
std::vector<FrequencyLine> frequencyGridLines(const PlotLayout& layout, const PlotRanges& ranges);

struct GainLine {
    double gain = 0;
    int row = 0;
};

// The multiples of a power of ten from the first one above A-MIN while below A-MAX.
std::vector<GainLine> gainGridLines(const PlotLayout& layout, const PlotRanges& ranges);

// The rows of the phase levels +180, +135, +90, +45, 0, -45, -90, -135, -180, each found
// by halving (truncating) between its neighbours.
struct PhaseLevelRows {
    int plus180, plus135, plus90, plus45, zero, minus45, minus90, minus135, minus180;
};
PhaseLevelRows phaseLevelRows(const PlotLayout& layout);

}  // namespace tirenka
