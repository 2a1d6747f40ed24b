#pragma once
// Frames, grids, zero lines and value labels of the plot, drawn before any curve.
#include "plot/plot_layout.h"
#include "toolkit/graphics.h"

namespace tirenka {

// Precondition: plottable ranges. Leaves the default text style, the solid line style
// and colour 3, in which the caller writes the file name.
void drawPlotAxes(Graphics& g, const PlotLayout& layout, const PlotRanges& ranges, bool linearAxis,
                  bool phaseShown);

}  // namespace tirenka
