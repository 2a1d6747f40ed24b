/*
 * The raster primitives that touch pixels. plot clips one pixel and hands it to Screen::setPixel,
 * and plotPen adds the two neighbours of a thick pen. fillSpan clips a row and writes it with
 * memset straight into screen memory, bumping the version once per span. fillRect orders its
 * corners and fills each visible row with one span.
 */
#include <algorithm>
#include <cstring>

#include "platform/raster.h"

namespace tirenka::platform::raster {

void plot(Screen& screen, int64_t x, int64_t y, uint8_t colour) {
    if (x < 0 || y < 0 || x >= Screen::Width || y >= Screen::Height) return;
    screen.setPixel(static_cast<int>(x), static_cast<int>(y), colour);
}

void plotPen(Screen& screen, int64_t x, int64_t y, const LinePen& pen, bool acrossRows) {
    plot(screen, x, y, pen.colour);
    if (!pen.thick) return;
    if (acrossRows) {
        plot(screen, x, y - 1, pen.colour);
        plot(screen, x, y + 1, pen.colour);
    } else {
        plot(screen, x - 1, y, pen.colour);
        plot(screen, x + 1, y, pen.colour);
    }
}

void fillSpan(Screen& screen, int64_t y, int64_t x1, int64_t x2, uint8_t colour) {
    if (y < 0 || y >= Screen::Height) return;
    const int64_t left = std::max<int64_t>(x1, 0);
    const int64_t right = std::min<int64_t>(x2, Screen::Width - 1);
    if (left > right) return;
    // Writing through row() bypasses setPixel, so the colour is masked to 4 bits here and touch()
    // must follow; without it, presenters comparing the version would miss the change.
    std::memset(screen.row(static_cast<int>(y)) + left, colour & 15, static_cast<std::size_t>(right - left + 1));
    screen.touch();
}

void fillRect(Screen& screen, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint8_t colour) {
    const int64_t top = std::max<int64_t>(std::min(y1, y2), 0);
    const int64_t bottom = std::min<int64_t>(std::max(y1, y2), Screen::Height - 1);
    // Rows are clipped here and each span clips its own columns, so a rectangle spanning x from
    // -1e12 to 1e12 still costs one memset per visible row.
    for (int64_t y = top; y <= bottom; ++y) fillSpan(screen, y, std::min(x1, x2), std::max(x1, x2), colour);
}

}  // namespace tirenka::platform::raster
