/*
 * Takes the exact poles and zeros of the chosen quantity. Each upper-half root whose natural
 * frequency lies within F1..F2 becomes a short vertical line at its frequency column, rising from
 * the gain graph's bottom. Pole lines are taller than zero lines.
 */
#include "plot/pole_zero_marks.h"

#include "analysis/point_analysis.h"
#include "analysis/poles/pole_zero_analysis.h"
#include "plot/plot_colours.h"

namespace tirenka {

namespace {

constexpr int PoleHeight = 8;
constexpr int ZeroHeight = 4;

}  // namespace

std::vector<FrequencyMark> poleZeroMarks(const Netlist& netlist, const PlotLayout& layout, const Settings& settings) {
    const PoleZeroAnalysis a = analysePoleZeros(netlist, QuantityChoice::of(settings));
    // A missing or inexact analysis gives no marks at all.
    if (!a.result || a.result->status != PoleZeroStatus::exact) return {};
    const PlotRanges ranges = PlotRanges::of(settings);
    const bool linear = settings.frequencyAxis == AxisScale::linear;
    std::vector<FrequencyMark> marks;
    // Poles come first, so the zero marks are pushed later and drawn over them.
    for (const bool pole : {true, false})
        for (Complex r : pole ? a.result->poles : a.result->zeros) {
            const double f = frequencyInUnit(naturalFrequency(r), settings.frequencyUnit);
            // The lower root of a pair shares the upper one's frequency. A root at the origin has
            // zero frequency and no place on the axis, and frequencies outside F1..F2 have no
            // column.
            if (r.im < 0 || f <= 0 || f < ranges.f1 || f > ranges.f2) continue;
            marks.push_back({frequencyColumn(layout, f, ranges, linear),
                             layout.gainBottom - (pole ? PoleHeight : ZeroHeight),
                             pole ? plotColour::Pole : plotColour::Zero});
        }
    return marks;
}

void addPoleZeroMarks(PlotShapes& out, const Netlist& netlist, const PlotLayout& layout, const Settings& settings) {
    if (!settings.poleZeroMarks) return;
    for (const FrequencyMark& m : poleZeroMarks(netlist, layout, settings))
        out.push_back(PlotLine{m.x, m.top, m.x, layout.gainBottom - 1, m.colour});
}

}  // namespace tirenka
