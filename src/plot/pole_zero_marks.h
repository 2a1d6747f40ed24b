#pragma once
// With "P/Z marks" on, a short mark rises from the frequency axis of the gain graph at
// each pole's and zero's |s| within F1..F2: poles in the pole colour, zeros shorter and
// in the zero colour over them, apart from the landmarks' yellow.
#include <vector>

#include "analysis/netlist.h"
#include "core/settings.h"
#include "plot/plot_layout.h"
#include "plot/plot_shapes.h"

namespace tirenka {

struct FrequencyMark {
    int x = 0;
    int top = 0;
    int colour = 0;
};

// The marks of the quantity the settings choose, of the netlist built for the plot;
// none where the roots are not exact.
std::vector<FrequencyMark> poleZeroMarks(const Netlist& netlist, const PlotLayout& layout, const Settings& settings);

// The marks as lines of the plot, under the curve and the half-power line; nothing
// while "P/Z marks" is off.
void addPoleZeroMarks(PlotShapes& out, const Netlist& netlist, const PlotLayout& layout, const Settings& settings);

}  // namespace tirenka
