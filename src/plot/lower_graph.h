#pragma once
// The phase graph when it shows the continuous phase or the group delay: drawn from the
// swept columns once the sweep has them all, since its scale follows their values.
#include <vector>

#include "core/settings.h"
#include "plot/plot_fonts.h"
#include "plot/plot_layout.h"
#include "plot/plot_shapes.h"
#include "program/sweep_columns.h"

namespace tirenka {

// The phase graph needs the values of the whole sweep before it can be drawn.
bool lowerGraphAfterSweep(const Settings& settings);

// A curve drawn beside the live one, on the plot's columns: a held curve under it, a
// step's over it.
struct CurveOverlay {
    const SweepColumns* table = nullptr;
    int colour = 0;
    bool overLive = false;
};

// Labels, level lines and the curve through the given columns of the sweep table, in
// order, with the overlays' curves through those of their columns that hold a point (a
// column without one breaks a curve) under or over it, on a scale that takes every
// curve in. Nothing
// when the phase graph is not shown or no column of the table holds a point.
void addLowerGraph(PlotShapes& out, const PlotLayout& layout, const Settings& settings, const SweepColumns& table,
                   const std::vector<int>& columns, const PlotFonts& fonts,
                   const std::vector<CurveOverlay>& overlays = {});

}  // namespace tirenka
