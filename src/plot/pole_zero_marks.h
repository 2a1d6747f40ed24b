#pragma once
// With "P/Z marks" on, a short mark rises from the frequency axis of the gain graph at
// each pole's and zero's |s| within F1..F2: poles in the pole colour, zeros shorter and
// in the zero colour over them, apart from the landmarks' yellow.
#include "plot/plot_layout.h"
#include "shell/context.h"

namespace tirenka {

struct FrequencyMark {
    int x = 0;
    int top = 0;
    int colour = 0;
};

// The marks of the quantity the settings choose, of the netlist built for the plot;
// none where the roots are not exact.
std::vector<FrequencyMark> poleZeroMarks(const Netlist& netlist, const PlotLayout& layout, const Settings& settings);

void drawPoleZeroMarks(Context& ctx, const PlotLayout& layout);

}  // namespace tirenka
