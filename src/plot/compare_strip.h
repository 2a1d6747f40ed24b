#pragma once
// The line above the gain graph while the tuner runs or the second cursor stands: the
// tuned component with its value and step, the moving cursor's reading, and how it
// differs from the second cursor's (f2 the moving cursor's frequency, f1 the second's).
#include <string>
#include <vector>

#include "plot/plot_layout.h"
#include "program/context.h"

namespace tirenka {

struct StripPart {
    std::string text;
    int colour = 0;
};

// Left to right; none when neither the tuner runs nor a second cursor stands. The
// cursors' parts need their columns computed.
std::vector<StripPart> stripParts(const Context& ctx);

// Where the strip stands: from right of the gain axis to the plot's right edge, in the
// rows just above the gain graph.
struct StripArea {
    int x1, y1, x2, y2;
};
StripArea stripArea(const PlotLayout& layout);

// The parts drawn over the strip's cleared place (the second cursor's column solved
// first, as the moving cursor's is); nothing at all while there is nothing to show and
// nothing shown.
void drawCompareStrip(Context& ctx);

}  // namespace tirenka
