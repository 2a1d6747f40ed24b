/*
 * Rectangles and pixel copies for true-colour frames. Box is an inclusive rectangle that may be
 * empty; Damage keeps one changed span per screen row and the box around all of them, so a caller
 * copies changed pixels row by row. scaleBox enlarges a box of the source by a whole factor into
 * an output frame.
 */
#include "platform/frame.h"

#include <algorithm>

namespace tirenka::platform {

void Box::add(const Box& other) {
    // An empty box joined to another becomes that box; otherwise its default corners would pull
    // the minimum to 0.
    if (other.empty()) return;
    if (empty()) {
        *this = other;
        return;
    }
    x1 = std::min(x1, other.x1);
    y1 = std::min(y1, other.y1);
    x2 = std::max(x2, other.x2);
    y2 = std::max(y2, other.y2);
}

Box Box::clippedTo(int width, int height) const {
    // May give an empty box: x1 700 on a width of 640 clips x2 to 639.
    return Box{std::max(x1, 0), std::max(y1, 0), std::min(x2, width - 1), std::min(y2, height - 1)};
}

Damage::Damage() : rows_(Screen::Height) {}

void Damage::add(const Box& box) {
    Box clipped = box.clippedTo(Screen::Width, Screen::Height);
    if (clipped.empty()) return;
    // Each row's span becomes the union, so two boxes on a row with a gap between give one span
    // over the gap too.
    for (int y = clipped.y1; y <= clipped.y2; ++y) rows_[static_cast<std::size_t>(y)].add(Box{clipped.x1, y, clipped.x2, y});
    bounds_.add(clipped);
}

void Damage::addAll() { add(Box{0, 0, Screen::Width - 1, Screen::Height - 1}); }

Box scaled(const Box& box, int scale, int originX, int originY) {
    // The box's x 2 to 3 at scale 2 and origin 10 land on 14 to 17.
    return Box{originX + box.x1 * scale, originY + box.y1 * scale, originX + (box.x2 + 1) * scale - 1,
               originY + (box.y2 + 1) * scale - 1};
}

uint32_t opaque(Rgb8 colour) {
    return 0xff000000u | (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
}

namespace {
// Rounds toward minus infinity: floorDiv(-1, 3) is -1 where -1 / 3 is 0, since the origin may lie
// right of or below output pixels.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

Box scaleBox(FrameView source, Box box, int scale, int originX, int originY, FrameView output) {
    box = box.clippedTo(source.width, source.height);
    if (box.empty()) return box;
    Box target = scaled(box, scale, originX, originY).clippedTo(output.width, output.height);
    const int width = target.x2 - target.x1 + 1;
    for (int y = target.y1; y <= target.y2; ++y) {
        uint32_t* to = &output.at(target.x1, y);
        // A row that maps to the same source row as the row above is copied from it.
        if (y > target.y1 && floorDiv(y - originY, scale) == floorDiv(y - 1 - originY, scale)) {
            std::copy(to - output.pitch, to - output.pitch + width, to);  // the same source row again
            continue;
        }
        // Each source pixel repeated, the first one only as far as it is not clipped.
        int column = floorDiv(target.x1 - originX, scale);
        // Scale 3, originX -4, target.x1 0: column 1 covers output x -1 to 1, so it repeats twice.
        int repeats = scale - (target.x1 - originX - column * scale);
        const uint32_t* from = &source.at(0, floorDiv(y - originY, scale));
        // After the first, each source pixel fills scale output pixels, the last one cut off at
        // width.
        for (int x = 0; x < width; repeats = scale) {
            uint32_t colour = from[column++];
            for (int end = std::min(width, x + repeats); x < end; ++x) to[x] = colour;
        }
    }
    return target;
}

}  // namespace tirenka::platform
