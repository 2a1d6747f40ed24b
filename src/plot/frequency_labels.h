#pragma once
// The values written under the frequency axis between F1 and F2: every decade on a
// logarithmic axis, a few round values on a linear one, in the frequency unit with the
// engineers' suffixes (100, 1k, 2.5M). A label that would run into F1, F2 or a label
// placed before it is left out.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/plot_layout.h"

namespace tirenka {

// `f` as engineeringText writes it, with as many digits as a grid of `step` needs.
std::string frequencyText(double f, double step);

struct AxisValue {
    double frequency = 0;
    int column = 0;
    double step = 0;  // between neighbouring values: the precision the text needs
};

// Strictly between F1 and F2: the powers of ten on a logarithmic axis; on a linear one
// the multiples of 1, 2 or 5 times a power of ten that split F1..F2 in three to five.
// Precondition: plottable ranges.
std::vector<AxisValue> labelledFrequencies(const PlotLayout& layout, const PlotRanges& ranges, bool linearAxis);

struct AxisLabel {
    int x = 0;  // left edge of the text
    std::string text;
};

using TextWidth = std::function<int(std::string_view)>;

// The labels between the F1 and F2 labels (at their places of the layout), each centred
// on its column, those that would come nearer than a few pixels to another left out.
std::vector<AxisLabel> frequencyLabels(const PlotLayout& layout, const PlotRanges& ranges, bool linearAxis,
                                       const TextWidth& width);

// Where F1's and F2's labels begin.
int firstFrequencyLabelX(const PlotLayout& layout);
int lastFrequencyLabelX(const PlotLayout& layout);

}  // namespace tirenka
