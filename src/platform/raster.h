#pragma once
// The rasteriser under Painter: primitives over screen memory. Each one clips to the
// screen before it loops, so far-away coordinates cost nothing. Coordinates are those of
// int, widened, plus offsets of the same size: the arithmetic stays in 64 bits.
#include <cstdint>

#include "platform/screen.h"

namespace tirenka::platform::raster {

struct LinePen {
    uint8_t colour = 15;
    bool dotted = false;  // two pixels on, two off, counted from the first end point
    bool thick = false;   // three pixels wide, across the line's minor axis
};

// One pixel, ignored outside the screen.
void plot(Screen& screen, int64_t x, int64_t y, uint8_t colour);

// A pixel of a pen: thick pens add the neighbours above and below (acrossRows) or
// left and right (otherwise).
void plotPen(Screen& screen, int64_t x, int64_t y, const LinePen& pen, bool acrossRows);

// Row y from x1 to x2 inclusive; nothing when x1 > x2.
void fillSpan(Screen& screen, int64_t y, int64_t x1, int64_t x2, uint8_t colour);

// Corners inclusive, in any order.
void fillRect(Screen& screen, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint8_t colour);

void drawLine(Screen& screen, int64_t x1, int64_t y1, int64_t x2, int64_t y2, const LinePen& pen);

// Midpoint circle; always solid. A negative radius draws nothing.
void drawCircle(Screen& screen, int64_t cx, int64_t cy, int64_t radius, const LinePen& pen);

// One-pixel outline in outlineColour, the inside in fillColour. Negative radii draw nothing.
void fillEllipse(Screen& screen, int64_t cx, int64_t cy, int64_t rx, int64_t ry, uint8_t outlineColour,
                 uint8_t fillColour);

}  // namespace tirenka::platform::raster
