#pragma once
// The consumer that draws a sweep on the screen: the empty plot first, then each column
// of the sweep table as its point arrives, then what needs the whole sweep (the phase
// graph scaled to its values, the extremes and the half-power line).
#include <functional>
#include <vector>

#include "plot/plot_geometry.h"
#include "plot/plot_legend.h"
#include "program/context.h"

namespace tirenka {

class PlotPainter {
public:
    explicit PlotPainter(Context& ctx);

    const PlotLayout& layout() const { return geometry_.layout(); }

    // The frame, axes and the title the plot holds, and under the curve the marks at the
    // plot's landmark frequencies.
    void begin();

    // The overlays that stand under the live curve (before it) or over it (after it).
    void overlays(const std::vector<CurveOverlay>& overlays, bool overLive);

    // The curves on to column x, which holds a solved point.
    void add(int x);

    // The phase graph that waits for the whole sweep; the extremes and the half-power line
    // unless the sweep ended at a point without an answer (`answered` false).
    void finish(bool answered);

    // What names the held and stepped curves, below the plot.
    void legend(const std::vector<LegendRow>& rows);

    // The columns drawn so far, from left to right.
    const std::vector<int>& columns() const { return geometry_.columns(); }

private:
    void draw(const std::function<void(PlotShapes&)>& shapes);

    Context& ctx_;
    PlotGeometry geometry_;
    PlotShapes drawn_;  // the last shapes drawn, kept for their room
};

}  // namespace tirenka
