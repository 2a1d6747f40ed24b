#pragma once
// Short upright marks on the gain curve at each landmark frequency (the peak, the
// half-power edges, the unity-gain crossings and the phase crossovers), so the user sees
// where the landmarks of the analysis dialog lie.
#include <vector>

#include "analysis/landmarks.h"
#include "core/settings.h"
#include "plot/plot_layout.h"
#include "plot/plot_shapes.h"

namespace tirenka {

struct LandmarkMark {
    int x = 0;
    int top = 0;  // rows, inside the gain graph
    int bottom = 0;
};

// The landmarks a plot of the settings' range marks; none when the range has none.
std::optional<Landmarks> plotLandmarks(SweepSolver& solver, const Netlist& netlist, const Settings& settings);

// The frequencies the marks stand at: the peak, the half-power edges, the unity-gain
// crossings and the phase crossovers.
std::vector<double> landmarkFrequencies(const Landmarks& landmarks);

// Each mark centred on the module's row, moved inside the graph when the row is not. A
// landmark at F1 gets none: the gain axis stands there.
std::vector<LandmarkMark> landmarkMarks(const Landmarks& landmarks, const PlotLayout& layout, const Settings& settings);

// The marks as lines in the landmarks' colour.
void addLandmarkMarks(PlotShapes& out, const Landmarks& landmarks, const PlotLayout& layout, const Settings& settings);

}  // namespace tirenka
