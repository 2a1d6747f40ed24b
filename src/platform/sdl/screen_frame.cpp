/*
 * Keeps a true-colour copy of screen memory current. update resolves the palette, marks which
 * colours changed value, and converts each row whose indices differ from the last copy or that
 * holds a changed colour. updateRow rewrites the whole row and reports only the stretch where the
 * RGB word actually changed; update merges these stretches into one box.
 */
#include "platform/sdl/screen_frame.h"

#include <algorithm>
#include <cstring>

namespace tirenka::platform {

namespace {
constexpr std::size_t PixelCount = static_cast<std::size_t>(Screen::Width) * Screen::Height;
}

ScreenFrame::ScreenFrame() : indices_(PixelCount, 0), pixels_(PixelCount, 0), rowColours_(Screen::Height, 0) {}

Box ScreenFrame::update(const Screen& screen) {
    // At the first update every colour counts as changed.
    uint16_t changedColours = converted_ ? 0 : 0xffff;
    std::array<uint32_t, 16> palette{};
    for (int c = 0; c < 16; ++c) {
        palette[c] = opaque(screen.colourRgb(c));
        if (palette[c] != palette_[c]) changedColours |= static_cast<uint16_t>(1u << c);
    }
    palette_ = palette;
    Box changed;
    for (int y = 0; y < Screen::Height; ++y) {
        const uint8_t* row = screen.row(y);
        bool pixelsChanged = !converted_ || std::memcmp(row, &indices_[static_cast<std::size_t>(y) * Screen::Width],
                                                        Screen::Width) != 0;
        // rowColours_ starts at zero, which does not matter at the first update because every row
        // then counts as having changed pixels.
        if (pixelsChanged || (rowColours_[y] & changedColours) != 0) changed.add(updateRow(screen, y));
    }
    converted_ = true;
    return changed;
}

// Converts one row; returns the span of it whose colour changed.
Box ScreenFrame::updateRow(const Screen& screen, int y) {
    const uint8_t* row = screen.row(y);
    uint8_t* indices = &indices_[static_cast<std::size_t>(y) * Screen::Width];
    uint32_t* pixels = &pixels_[static_cast<std::size_t>(y) * Screen::Width];
    uint16_t colours = 0;
    int first = Screen::Width, last = -1;
    for (int x = 0; x < Screen::Width; ++x) {
        uint8_t index = row[x] & 15;
        uint32_t colour = palette_[index];
        colours |= static_cast<uint16_t>(1u << index);
        indices[x] = index;
        // The !converted_ test makes the first pass report every pixel, whatever the buffer held.
        if (pixels[x] != colour || !converted_) {
            pixels[x] = colour;
            first = std::min(first, x);
            last = x;
        }
    }
    rowColours_[y] = colours;
    // When no word changed, first stays Width and last stays -1.
    return Box{first, y, last, y};
}

}  // namespace tirenka::platform
