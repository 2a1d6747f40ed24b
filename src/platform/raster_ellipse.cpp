#include <algorithm>
#include <cmath>

#include "platform/raster.h"

namespace tirenka::platform::raster {

namespace {

// Half the width of the ellipse's row dy rows away from the centre, to the nearest
// pixel; -1 past the top and bottom.
int64_t halfWidth(int64_t rx, int64_t ry, int64_t dy) {
    if (dy > ry) return -1;
    if (ry == 0) return rx;
    const double t = static_cast<double>(dy) / static_cast<double>(ry);
    return static_cast<int64_t>(std::floor(static_cast<double>(rx) * std::sqrt(std::max(0.0, 1.0 - t * t)) + 0.5));
}

}  // namespace

// Row by row: the outline of a row runs from its own half width in to just outside the
// half width of the next row out, so the outline stays closed where it is steep.
void fillEllipse(Screen& screen, int64_t cx, int64_t cy, int64_t rx, int64_t ry, uint8_t outlineColour,
                 uint8_t fillColour) {
    if (rx < 0 || ry < 0) return;
    const int64_t top = std::max<int64_t>(cy - ry, 0);
    const int64_t bottom = std::min<int64_t>(cy + ry, Screen::Height - 1);
    for (int64_t y = top; y <= bottom; ++y) {
        const int64_t dy = y < cy ? cy - y : y - cy;
        const int64_t half = halfWidth(rx, ry, dy);
        const int64_t inner = std::min(halfWidth(rx, ry, dy + 1), half - 1);
        fillSpan(screen, y, cx - inner, cx + inner, fillColour);
        fillSpan(screen, y, cx - half, cx - inner - 1, outlineColour);
        fillSpan(screen, y, cx + inner + 1, cx + half, outlineColour);
    }
}

}  // namespace tirenka::platform::raster
