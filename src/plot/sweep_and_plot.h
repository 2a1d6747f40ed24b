#pragma once
// The frequency sweep of the analysis node and the module and phase curves it draws.
#include <functional>

#include "analysis/analysis_outcome.h"
#include "program/context.h"

namespace tirenka {

// What the person at the screen is told, and may do, while a plot is made. A picture
// made by the batch tool has nobody there: it leaves all of them empty.
struct PlotAttendance {
    std::function<void()> invalidData;                    // the settings or the reference give no plot
    std::function<void()> tooManyNodes;                   // the nodes cannot be numbered
    std::function<void(const AnalysisOutcome&)> failure;  // a point without an answer ends the curve
    std::function<bool(int x)> stopAfter;                 // between points, after column x: true stops
};

// Walks the plot columns in steps of `resolution`, solving each point (or, when the last
// complete sweep is still valid, taking it from the sweep table where the column holds
// its frequency; the first point is solved anew all the same) and drawing the curves as
// they come; a left press stops it, a right press shows the readout of the
// current column. Afterwards marks the extreme module values and the half-power line.
// Before the curve, short marks at the landmark frequencies, where it will pass.
// True when the plot was drawn (fully, up to a stop, or up to a point without an
// answer); false when there was nothing to plot or it was refused with its message.
bool sweepAndPlot(Context& ctx);

// The same plot with the given attendance (empty members: nobody is told or asked).
bool sweepAndPlot(Context& ctx, const PlotAttendance& attendance);

// With a plot on the screen, draws it again as the settings now stand: every column
// whose frequency the table holds is taken from it, only the others are solved. Does
// nothing in the editor. Leaves resultsValid telling whether the plot was drawn.
void redrawShownPlot(Context& ctx);

// The same for a change asked over the plot (a key, the tuner): a press does not stop
// it, and afterwards the pointer stands where it was with the cursor on its column.
// Solves what the table does not hold, the circuit changed included.
void replotUnderPointer(Context& ctx);

}  // namespace tirenka
