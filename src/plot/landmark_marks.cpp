/*
 * Turns the landmarks found for a sweep into points of frequency and module, and those into short
 * upright lines on the gain graph. spots serves both landmarkFrequencies and landmarkMarks, so the
 * two list the same points in the same order: the peak, whichever half-power edges exist, each
 * unity-gain crossing, then each phase crossover. plotLandmarks gives nothing when the settings'
 * range cannot be used.
 */
#include "plot/landmark_marks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/decibels.h"
#include "plot/plot_colours.h"

namespace tirenka {

namespace {

constexpr int HalfLength = 4;

struct Spot {
    double frequency;
    double module;
};

std::vector<Spot> spots(const Landmarks& l) {
    std::vector<Spot> s{{l.peak.frequency, l.peak.module}};
    // The half-power module is the peak times the square root of one half; a peak of 2 puts both
    // edges at about 1.414.
    const double halfPower = l.peak.module * std::sqrt(0.5);
    for (const std::optional<double>& edge : {l.halfPower.low, l.halfPower.high})
        if (edge) s.push_back({*edge, halfPower});
    // A unity-gain crossing sits at module 1 by definition.
    for (const UnityGainCrossing& u : l.unityGain) s.push_back({u.frequency, 1});
    for (const PhaseCrossover& c : l.phaseCrossover) s.push_back({c.frequency, c.module});
    return s;
}

}  // namespace

std::vector<double> landmarkFrequencies(const Landmarks& l) {
    std::vector<double> frequencies;
    for (const Spot& s : spots(l)) frequencies.push_back(s.frequency);
    return frequencies;
}

std::vector<LandmarkMark> landmarkMarks(const Landmarks& l, const PlotLayout& layout, const Settings& settings) {
    const PlotRanges ranges = PlotRanges::of(settings);
    const GainMapping gain = GainMapping::of(layout, ranges.aMax, ranges.aMin);
    const bool linear = settings.frequencyAxis == AxisScale::linear;
    std::vector<LandmarkMark> marks;
    for (const Spot& s : spots(l)) {
        const int row = gain.row(plottedGain(s.module, settings.moduleUnit), layout.gainTop, layout.gainBottom);
        // Keeps the whole mark, twice HalfLength rows tall, inside the gain graph; a module above
        // the graph puts the mark's top at gainTop.
        const int top = std::clamp(row - HalfLength, layout.gainTop, layout.gainBottom - 2 * HalfLength);
        const int x = frequencyColumn(layout, s.frequency, ranges, linear);
        // Marks at or left of the axis column are dropped.
        if (x > layout.left) marks.push_back({x, top, top + 2 * HalfLength});
    }
    return marks;
}

void addLandmarkMarks(PlotShapes& out, const Landmarks& l, const PlotLayout& layout, const Settings& settings) {
    for (const LandmarkMark& m : landmarkMarks(l, layout, settings))
        out.push_back(PlotLine{m.x, m.top, m.x, m.bottom, plotColour::Landmark});
}

std::optional<Landmarks> plotLandmarks(SweepSolver& solver, const Netlist& netlist, const Settings& settings) {
    // Returns nullopt for an unusable range; otherwise it returns whatever findLandmarks reports.
    if (!landmarkRangeUsable(settings)) return std::nullopt;
    return findLandmarks(solver, netlist, settings).landmarks;
}

}  // namespace tirenka
