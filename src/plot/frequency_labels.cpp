/*
 * Chooses the frequencies written under the axis and places their texts. labelledFrequencies gives
 * decades on a logarithmic axis or round steps on a linear one, both capped at MostValues.
 * frequencyLabels centres each text on its column, widens its span by LabelGap on each side, and
 * drops it when that span meets the F1 or F2 label or a label already kept, so earlier values win
 * over later ones.
 */
#include "plot/frequency_labels.h"

#include <algorithm>
#include <cmath>

#include "core/engineering_text.h"
#include "core/number_format.h"

namespace tirenka {

namespace {

constexpr int LabelGap = 4;    // pixels kept free between two labels
constexpr int MostValues = 64;  // far more than the axis has room for

struct Span {
    int from, to;  // pixels, the gap included
    // Open intervals: two spans that only touch, one's end equal to the other's start, do not
    // meet.
    bool meets(const Span& other) const { return from < other.to && other.from < to; }
};

int floorLog10(double x) { return static_cast<int>(std::floor(std::log10(x))); }

std::vector<AxisValue> decades(const PlotLayout& layout, const PlotRanges& r) {
    std::vector<AxisValue> values;
    // For F1 20 and F2 20000, k runs from 1 to 4; 10 lies below F1 and is skipped, leaving 100,
    // 1000 and 10000.
    for (int k = floorLog10(r.f1); k <= floorLog10(r.f2) && static_cast<int>(values.size()) < MostValues; ++k) {
        const double f = std::pow(10.0, k);
        // A decade's own value serves as its step, so its text needs no further digits.
        if (f > r.f1 && f < r.f2) values.push_back({f, logarithmicColumn(layout, f, r), f});
    }
    return values;
}

// 1, 2 or 5 times a power of ten: the smallest that cuts the span in at most five.
double roundStep(double span) {
    // For a span of 900 the least step is 180 and the power is 100; 100 is too small, so the step
    // is 200.
    const double least = span / 5;
    const double power = std::pow(10.0, floorLog10(least));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= least) return m * power;
    // Reached when five times the power is still too small; a least step of 6 gives 10.
    return 10 * power;
}

std::vector<AxisValue> roundValues(const PlotLayout& layout, const PlotRanges& r) {
    std::vector<AxisValue> values;
    const double step = roundStep(r.f2 - r.f1);
    // A zero or non-finite span gives no round values at all.
    if (!(step > 0) || !std::isfinite(step)) return values;
    // Counting from the first multiple at or above F1, with F1 itself skipped. For 100..1000 with
    // step 200 this gives 200, 400, 600 and 800; 1000 stops the loop.
    for (double n = std::ceil(r.f1 / step); static_cast<int>(values.size()) < MostValues; ++n) {
        const double f = n * step;
        if (f >= r.f2) break;
        if (f > r.f1) values.push_back({f, frequencyColumn(layout, f, r, true), step});
    }
    return values;
}

}  // namespace

std::string frequencyText(double f, double step) { return engineeringText(f, step); }

std::vector<AxisValue> labelledFrequencies(const PlotLayout& layout, const PlotRanges& ranges, bool linearAxis) {
    return linearAxis ? roundValues(layout, ranges) : decades(layout, ranges);
}

int firstFrequencyLabelX(const PlotLayout& layout) { return layout.left - 5; }
int lastFrequencyLabelX(const PlotLayout& layout) { return layout.right - 60; }

std::vector<AxisLabel> frequencyLabels(const PlotLayout& layout, const PlotRanges& ranges, bool linearAxis,
                                       const TextWidth& width) {
    const auto span = [&](int x, std::string_view text) { return Span{x - LabelGap, x + width(text) + LabelGap}; };
    // The F1 and F2 labels are reserved first at their fixed places, so no value label may cover
    // them.
    std::vector<Span> taken{span(firstFrequencyLabelX(layout), formatScientific10(ranges.f1)),
                            span(lastFrequencyLabelX(layout), formatScientific10(ranges.f2))};
    std::vector<AxisLabel> labels;
    for (const AxisValue& value : labelledFrequencies(layout, ranges, linearAxis)) {
        std::string text = frequencyText(value.frequency, value.step);
        // Centres the text on the value's column.
        const int x = value.column - width(text) / 2;
        const Span here = span(x, text);
        if (std::any_of(taken.begin(), taken.end(), [&](const Span& s) { return s.meets(here); })) continue;
        taken.push_back(here);
        labels.push_back({x, std::move(text)});
    }
    return labels;
}

}  // namespace tirenka
