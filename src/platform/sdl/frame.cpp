/*
 * Turns palette colours into opaque 0xAARRGGBB words and paints all of screen memory into a frame.
 */
#include "platform/sdl/frame.h"

#include <array>

namespace tirenka::platform {

uint32_t opaque(Rgb8 colour) {
    return 0xff000000u | (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
}

void paintScreen(const Screen& screen, FrameView frame) {
    std::array<uint32_t, 16> colours{};
    // The 16 colours are resolved once, so each pixel costs one table lookup; & 15 keeps stray
    // high bits inside the table.
    for (int c = 0; c < 16; ++c) colours[c] = opaque(screen.colourRgb(c));
    for (int y = 0; y < Screen::Height; ++y) {
        const uint8_t* source = screen.row(y);
        uint32_t* target = &frame.at(0, y);
        for (int x = 0; x < Screen::Width; ++x) target[x] = colours[source[x] & 15];
    }
}

}  // namespace tirenka::platform
