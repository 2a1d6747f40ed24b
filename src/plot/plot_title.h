#pragma once
// The plot's title line: the circuit's name below the gain graph.
#include <string_view>

#include "plot/plot_fonts.h"
#include "plot/plot_shapes.h"
#include "program/context.h"

namespace tirenka {

// The name as the title line writes it, in the colour given.
PlotText plotNameText(std::string_view name, int colour, const PlotFonts& fonts);

// With a plot on the screen, writes the circuit's name over the one it shows when they
// differ (a save under a new name), so the screen and its pictures name the file at once.
void renamePlot(Context& ctx);

}  // namespace tirenka
