#pragma once
// The plot's title line: the circuit's name below the gain graph.
#include "program/context.h"

namespace tirenka {

// Writes the circuit's name there and keeps it as the name the plot shows.
void drawPlotName(Context& ctx);

// With a plot on the screen, writes the circuit's name over the one it shows when they
// differ (a save under a new name), so the screen and its pictures name the file at once.
void renamePlot(Context& ctx);

}  // namespace tirenka
