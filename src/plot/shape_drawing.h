#pragma once
// The plot's shapes on the screen.
#include "platform/painter.h"
#include "plot/plot_shapes.h"

namespace tirenka {

// In order, each in its own colour and style; the pen's colour and text style come back
// as they were, and the line style is left solid.
void drawShapes(platform::Painter& painter, const PlotShapes& shapes);

}  // namespace tirenka
