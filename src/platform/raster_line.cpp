#include <algorithm>
#include <cstdlib>

#include "platform/raster.h"

namespace tirenka::platform::raster {

namespace {

// The line walks its major axis one pixel per step; the minor coordinate of step i is
// the nearest to the exact line, halves rounded away from the start (what Bresenham's
// error term gives), computed directly so that steps off the screen can be skipped.
struct LineWalk {
    int64_t majorStart, majorSign, minorStart, minorDelta, steps;

    int64_t major(int64_t i) const { return majorStart + majorSign * i; }
    int64_t minor(int64_t i) const {
        if (steps == 0) return minorStart;
        // i and minorDelta may each approach 2^33: the product needs more than 64 bits.
        const __int128 twice = static_cast<__int128>(2) * i * (minorDelta < 0 ? -minorDelta : minorDelta) + steps;
        const auto offset = static_cast<int64_t>(twice / (2 * static_cast<__int128>(steps)));
        return minorStart + (minorDelta < 0 ? -offset : offset);
    }
    // The steps whose major coordinate lies in [0, limit).
    void visibleSteps(int64_t limit, int64_t& first, int64_t& last) const {
        if (majorSign > 0) {
            first = std::max<int64_t>(0, -majorStart);
            last = std::min(steps, limit - 1 - majorStart);
        } else {
            first = std::max<int64_t>(0, majorStart - (limit - 1));
            last = std::min(steps, majorStart);
        }
    }
};

}  // namespace

void drawLine(Screen& screen, int64_t x1, int64_t y1, int64_t x2, int64_t y2, const LinePen& pen) {
    const int64_t dx = x2 - x1, dy = y2 - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const LineWalk walk = xMajor ? LineWalk{x1, dx < 0 ? -1 : 1, y1, dy, std::llabs(dx)}
                                 : LineWalk{y1, dy < 0 ? -1 : 1, x1, dx, std::llabs(dy)};
    int64_t first = 0, last = -1;
    walk.visibleSteps(xMajor ? Screen::Width : Screen::Height, first, last);
    for (int64_t i = first; i <= last; ++i) {
        if (pen.dotted && (i & 2)) continue;
        const int64_t a = walk.major(i), b = walk.minor(i);
        if (xMajor)
            plotPen(screen, a, b, pen, true);
        else
            plotPen(screen, b, a, pen, false);
    }
}

}  // namespace tirenka::platform::raster
