#pragma once
// The legend right of the circuit's name below the plot: the stepped value's values, each
// in its curve's colour, and each held curve named by what differs from the live circuit.
#include <string>
#include <vector>

#include "plot/plot_fonts.h"
#include "plot/plot_layout.h"
#include "plot/plot_shapes.h"
#include "program/context.h"

namespace tirenka {

struct LegendItem {
    std::string text;
    int colour = 0;
};
using LegendRow = std::vector<LegendItem>;

// "R2=1k": the one value of the held circuit that differs from the live one (a second
// parameter named too: "A1.Rout=75"); its number, from 1, when none or more than one
// differs, or a component is in only one of them.
std::string heldCurveLabel(const std::vector<Element>& held, const std::vector<Element>& live, int number);

// The steps' row ("R2:" and the values) when the plot draws their curves, then the held
// curves' row.
std::vector<LegendRow> legendRows(const Context& ctx);

// Each row right-aligned at the plot's right edge, the first below the frequency labels.
void addLegend(PlotShapes& out, const PlotLayout& layout, const std::vector<LegendRow>& rows, const PlotFonts& fonts);

}  // namespace tirenka
