#pragma once
// True-colour pictures: one 0xAARRGGBB word per pixel, in memory the caller owns, and
// the rectangles of them that changed.
#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace tirenka::platform {

struct FrameView {
    uint32_t* pixels = nullptr;
    int width = Screen::Width;
    int height = Screen::Height;
    int pitch = Screen::Width;  // words from one row to the next

    uint32_t& at(int x, int y) const { return pixels[y * pitch + x]; }
};

// A rectangle of pixels, corners inclusive; empty when x1 > x2.
struct Box {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;

    bool empty() const { return x1 > x2 || y1 > y2; }
    void add(const Box& other);
    Box clippedTo(int width, int height) const;
};

// The pixels of the screen that changed, as a span of each row.
class Damage {
public:
    Damage();
    void add(const Box& box);  // clipped to the screen
    void addAll();
    const Box& row(int y) const { return rows_[static_cast<std::size_t>(y)]; }
    const Box& bounds() const { return bounds_; }

private:
    std::vector<Box> rows_;
    Box bounds_;
};

uint32_t opaque(Rgb8 colour);

// Where a box of the screen lands at the scale with screen pixel (0, 0) at the origin.
Box scaled(const Box& box, int scale, int originX, int originY);

// Copies a box of the source, each pixel as a square of scale x scale, to the output
// with source pixel (0, 0) at origin; clipped to the output. Returns the output box.
Box scaleBox(FrameView source, Box box, int scale, int originX, int originY, FrameView output);

}  // namespace tirenka::platform
