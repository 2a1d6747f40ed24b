#pragma once
// The values written left of the gain graph after a sweep: its maximum, its minimum and
// the half-power line with its value, each label on a row of its own.
#include <optional>

#include "core/settings.h"
#include "plot/plot_fonts.h"
#include "plot/plot_layout.h"
#include "plot/plot_shapes.h"
#include "toolkit/graphics.h"

namespace tirenka {

struct Extremes {
    double minimum = 0;  // plotted gains: volts or decibels
    double maximum = 0;
};

// Top rows of the labels; a mark outside the graph has none.
struct MarkRows {
    std::optional<int> maximum;
    std::optional<int> minimum;  // below the maximum's label
    std::optional<int> halfPowerLine;
    std::optional<int> halfPowerLabel;
};

// Each label as near its value as the labels before it allow: A-MAX and A-MIN first,
// then the maximum, the half-power value (its line stays at its own row) and the
// minimum, which never stands above the maximum.
MarkRows markRows(const PlotLayout& layout, const PlotRanges& ranges, ModuleUnit unit, Extremes extremes,
                  int textHeight);

// The labels in the labels' font and the half-power line.
void addMarks(PlotShapes& out, const PlotLayout& layout, const PlotRanges& ranges, ModuleUnit unit,
              Extremes extremes, const PlotFonts& fonts);

// The same on the screen; the pen comes back as it was.
void drawMarks(Graphics& g, const PlotLayout& layout, const PlotRanges& ranges, ModuleUnit unit, Extremes extremes);

}  // namespace tirenka
