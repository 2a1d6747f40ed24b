#pragma once
// Frames, grids, zero lines and value labels of the plot, drawn before any curve.
#include "plot/plot_fonts.h"
#include "plot/plot_layout.h"
#include "plot/plot_shapes.h"
#include "toolkit/graphics.h"

namespace tirenka {

// Precondition: plottable ranges. Without `phaseLevels` the phase graph gets its frame
// and frequency lines but no levels: its scale comes later.
void addPlotAxes(PlotShapes& out, const PlotLayout& layout, const PlotRanges& ranges, bool linearAxis,
                 bool phaseShown, bool phaseLevels, const PlotFonts& fonts);

// The same on the screen. Leaves the text style as it was, the solid line style and the
// axis colour, in which a caller writes beside the axes.
void drawPlotAxes(Graphics& g, const PlotLayout& layout, const PlotRanges& ranges, bool linearAxis,
                  bool phaseShown, bool phaseLevels = true);

}  // namespace tirenka
