/*
 * Computes where the plot's grid lines fall. Frequency lines sit on the logarithmic axis at
 * multiples of a power of ten, and the step grows tenfold at each decade. Gain lines are multiples
 * of one power of ten, starting above A-MIN. The nine phase rows come from halving between the
 * ±180 and 0 rows. Each walk stops at MaxLines, or when adding the step no longer raises the
 * value.
 */
#include "plot/plot_grid.h"

#include <cmath>

#include "core/number_format.h"

namespace tirenka {

namespace {

// A range that spans more lines than a screen has pixels, or a step lost in the
// precision of the values, ends the walk rather than hanging it.
constexpr int MaxLines = 4096;

double rounded(double value) { return static_cast<double>(roundHalfAway(value)); }

double powerOfTen(double exponent) { return std::pow(10.0, exponent); }

bool usableStep(double step) { return step > 0 && std::isfinite(step); }

}  // namespace

std::vector<FrequencyLine> frequencyGridLines(const PlotLayout& layout, const PlotRanges& r) {
    std::vector<FrequencyLine> lines;
    // d is the smaller of F1 and the span. For example, F1=25 and F2=5000 give d=25, so log10
    // 25−0.499999≈0.898 rounds to 1 and the step is 10.
    const double d = r.f2 - r.f1 > r.f1 ? r.f1 : r.f2 - r.f1;
    double step = powerOfTen(rounded(std::log10(d) - 0.499999));
    // A zero, negative or NaN d makes the logarithm non-finite, so no lines are drawn.
    if (!usableStep(step)) return lines;
    // The first multiple above F1. With F1=25 and step 10 this gives 10·round(3.0)=30.
    double f = step * rounded(r.f1 / step + 0.5);
    while (f < r.f2 && static_cast<int>(lines.size()) < MaxLines) {
        // The tenth multiple is marked as a decade, and the step grows before the next line. So
        // 30…90 and 100 are followed by 200, 300, …, then 1000, 2000.
        const bool decade = rounded(f / step) == 10;
        if (decade) step *= 10;
        lines.push_back({f, logarithmicColumn(layout, f, r), decade});
        const double next = f + step;
        // A step lost in the precision of f would repeat the same line, so the walk stops.
        if (!(next > f)) break;
        f = next;
    }
    return lines;
}

std::vector<GainLine> gainGridLines(const PlotLayout& layout, const PlotRanges& r) {
    std::vector<GainLine> lines;
    const GainMapping mapping = GainMapping::of(layout, r.aMax, r.aMin);
    const double step = powerOfTen(rounded(std::log10(r.aMax - r.aMin) - 0.5));
    if (!usableStep(step)) return lines;
    double g = step * rounded(r.aMin / step + 0.5);
    while (g < r.aMax && static_cast<int>(lines.size()) < MaxLines) {
        lines.push_back({g, mapping.row(g, -4000, 5000)});
        const double next = g + step;
        if (!(next > g)) break;
        g = next;
    }
    return lines;
}

PhaseLevelRows phaseLevelRows(const PlotLayout& layout) {
    PhaseLevelRows rows{};
    rows.plus180 = layout.phaseTop;
    rows.minus180 = layout.phaseBottom;
    rows.zero = static_cast<int>(PhaseMapping::of(layout).y0);
    rows.plus90 = (rows.plus180 + rows.zero) / 2;
    rows.plus45 = (rows.plus90 + rows.zero) / 2;
    rows.plus135 = (rows.plus180 + rows.plus90) / 2;
    rows.minus90 = (rows.minus180 + rows.zero) / 2;
    rows.minus45 = (rows.minus90 + rows.zero) / 2;
    rows.minus135 = (rows.minus180 + rows.minus90) / 2;
    return rows;
}

}  // namespace tirenka
