#pragma once
// Frames, grids, zero lines and value labels of the plot, drawn before any curve.
#include "plot/plot_layout.h"
#include "toolkit/graphics.h"

namespace tirenka {

// Precondition: plottable ranges. Leaves the default text style, the solid line style
// and colour 3, in which the caller writes the file name. Without `phaseLevels` the
// phase graph gets its frame and frequency lines but no levels: its scale comes later.
void drawPlotAxes(Graphics& g, const PlotLayout& layout, const PlotRanges& ranges, bool linearAxis,
                  bool phaseShown, bool phaseLevels = true);

}  // namespace tirenka
