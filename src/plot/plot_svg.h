#pragma once
// The plot as an SVG picture: the screen's shapes as vectors in a view box of 640 x 480
// whose units are the screen's pixels, in the screen's colours. A curve's segments join
// into one polyline through the points the screen joins; it breaks only where the screen
// leaves a segment out (one that runs along the edge of the gain graph, outside it).
#include <array>
#include <string>

#include "platform/screen.h"
#include "plot/plot_fonts.h"
#include "plot/plot_shapes.h"

namespace tirenka {

using PlotPalette = std::array<platform::Rgb8, 16>;

// The colours as the screen shows them now.
PlotPalette paletteOf(const platform::Screen& screen);

// The document, in UTF-8.
std::string plotSvg(const PlotShapes& shapes, const PlotPalette& palette, const PlotFonts& fonts);

}  // namespace tirenka
