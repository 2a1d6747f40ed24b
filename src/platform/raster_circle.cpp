#include <algorithm>
#include <cmath>

#include "platform/raster.h"

namespace tirenka::platform::raster {

namespace {

// The largest whole v >= 0 with fits(v), starting from an estimate a step or two off.
template <typename Fits>
int64_t largestFitting(int64_t estimate, Fits fits) {
    int64_t v = std::max<int64_t>(estimate, 0);
    while (!fits(v) && v > 0) --v;
    while (fits(v + 1)) ++v;
    return v;
}

// The midpoint algorithm's pixels in closed form. In the octant from the top of the
// circle (0, r) to the diagonal it keeps y while the midpoint (x, y - 1/2) is inside,
// which leaves y(x) = the largest y with y (y - 1) < r^2 - x^2.
struct MidpointOctant {
    int64_t r;

    int64_t y(int64_t x) const {
        const int64_t room = r * r - x * x;
        const auto estimate = static_cast<int64_t>(std::sqrt(static_cast<double>(std::max<int64_t>(room, 0))));
        return largestFitting(estimate, [room](int64_t v) { return v * (v - 1) < room; });
    }
    // The last x of the octant, where x <= y(x): 2 x^2 - x < r^2.
    int64_t lastX() const {
        const auto estimate = static_cast<int64_t>(static_cast<double>(r) / std::sqrt(2.0));
        return largestFitting(estimate, [this](int64_t v) { return 2 * v * v - v < r * r; });
    }
};

// The x of the octant (0..last) for which centre + sign * x lies within [0, limit).
void visibleRange(int64_t centre, int sign, int64_t limit, int64_t last, int64_t& from, int64_t& to) {
    // One pixel of margin for thick pens, which spread across this axis' neighbours too.
    const int64_t low = sign > 0 ? -1 - centre : centre - limit;
    const int64_t high = sign > 0 ? limit - centre : centre + 1;
    from = std::max<int64_t>(low, 0);
    to = std::min(high, last);
}

}  // namespace

void drawCircle(Screen& screen, int64_t cx, int64_t cy, int64_t radius, const LinePen& pen) {
    if (radius < 0) return;
    const bool outside = cx + radius < -1 || cx - radius > Screen::Width || cy + radius < -1 ||
                         cy - radius > Screen::Height;
    if (outside) return;
    const MidpointOctant octant{radius};
    const int64_t last = octant.lastX();
    const LinePen solid{pen.colour, false, pen.thick};
    for (int sx : {-1, 1}) {
        for (int sy : {-1, 1}) {
            int64_t from = 0, to = -1;
            // Near the top and bottom x steps along the columns: only visible columns.
            visibleRange(cx, sx, Screen::Width, last, from, to);
            for (int64_t x = from; x <= to; ++x) plotPen(screen, cx + sx * x, cy + sy * octant.y(x), solid, true);
            // Near the left and right sides x steps along the rows.
            visibleRange(cy, sy, Screen::Height, last, from, to);
            for (int64_t x = from; x <= to; ++x) plotPen(screen, cx + sx * octant.y(x), cy + sy * x, solid, false);
        }
    }
}

}  // namespace tirenka::platform::raster
