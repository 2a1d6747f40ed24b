#pragma once
// Font 0: the 8 x 8 bitmap font, generated at build time from a console font.
#include <array>
#include <cstdint>

namespace tirenka::platform {

// 256 glyphs indexed by code page 860 byte; rows top to bottom, bit 7 leftmost.
using BitmapFont = std::array<std::array<uint8_t, 8>, 256>;

const BitmapFont& bitmapFont8x8();

}  // namespace tirenka::platform
