#pragma once
// What the plot shows, as shapes: the empty plot, the curves' segments as the points of
// the sweep come, and then what needs the whole sweep, each appended to the shapes given.
// The screen draws them as they come; a picture of the plot collects them. Nothing here
// draws or changes the program.
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/landmarks.h"
#include "core/settings.h"
#include "plot/lower_graph.h"
#include "plot/plot_fonts.h"
#include "plot/plot_layout.h"
#include "plot/plot_marks.h"
#include "plot/plot_shapes.h"
#include "program/sweep_columns.h"

namespace tirenka {

class PlotGeometry {
public:
    // Precondition: plottable ranges.
    PlotGeometry(const Settings& settings, const PlotFonts& fonts);

    const PlotLayout& layout() const { return layout_; }

    // The cleared plot area, the frames, axes, grid and labels, the circuit's name and the
    // quantity; under the curve, the marks at the landmark frequencies.
    void frame(std::string_view name, const std::optional<Landmarks>& landmarks, PlotShapes& out) const;

    // The curves' segments on to column x, which holds a solved point.
    void add(int x, const SweepColumn& column, PlotShapes& out);

    // The other curves (held, or a step's) that stand under the live curve, drawn before
    // it, or over it, drawn after it: each through the plot's columns of its table, in its
    // colour and by the same mapping, broken at a column without a point. Their tables
    // are read again by finish().
    void addOverlays(const std::vector<CurveOverlay>& overlays, bool overLive, PlotShapes& out);

    // The phase graph that waits for the whole sweep, with the overlays' curves; the extremes and the half-power line unless the sweep ended at a point
    // without an answer (`answered` false).
    void finish(bool answered, const SweepColumns& table, const std::optional<Landmarks>& landmarks,
                PlotShapes& out) const;

    // The columns added so far, from left to right.
    const std::vector<int>& columns() const { return columns_; }

private:
    struct Point {
        int x = 0;
        double gain = 0;  // the plotted value: volts or decibels
        int gainRow = 0;  // clipped to the graph
        int phaseRow = 0;
    };
    Point pointAt(int x, const SweepColumn& column) const;
    void addSegments(const Point& from, const Point& to, int colour, PlotShapes& out) const;
    void addOverlay(const CurveOverlay& overlay, PlotShapes& out);
    Extremes withExactPeak(Extremes e, const SweepColumns& table, const std::optional<Landmarks>& landmarks) const;
    int clipToGraph(int row) const;
    bool onClipRow(int row) const;

    const Settings settings_;
    const PlotFonts fonts_;
    const PlotLayout layout_;
    const PlotRanges ranges_;
    const GainMapping gain_;
    const PhaseMapping phase_;
    Point previous_;
    Extremes extremes_;
    std::vector<int> columns_;
    std::vector<CurveOverlay> overlays_;
};

}  // namespace tirenka
