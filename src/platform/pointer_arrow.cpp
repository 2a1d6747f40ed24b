/*
 * Holds the pointer arrow as rows of characters and draws it into a 32-bit frame, with outline
 * pixels black, fill pixels white and clear pixels left untouched.
 */
#include "platform/pointer_arrow.h"

#include <array>
#include <string_view>

namespace tirenka::platform {

namespace {
// '#' outline, 'o' fill, '.' clear; the tip is the top-left pixel.
constexpr std::array<std::string_view, ArrowHeight> ArrowRows{
    "#..........",
    "##.........",
    "#o#........",
    "#oo#.......",
    "#ooo#......",
    "#oooo#.....",
    "#ooooo#....",
    "#oooooo#...",
    "#ooooooo#..",
    "#oooooooo#.",
    "#ooooo#####",
    "#oo#oo#....",
    "#o#.#oo#...",
    "##..#oo#...",
    "#....#oo#..",
    "......##...",
};
}  // namespace

ArrowPixel arrowPixel(int column, int row) {
    // Any position outside the picture counts as clear, so callers may ask for any column and row.
    if (column < 0 || row < 0 || column >= ArrowWidth || row >= ArrowHeight) return ArrowPixel::Clear;
    switch (ArrowRows[row][column]) {
        case '#': return ArrowPixel::Outline;
        case 'o': return ArrowPixel::Fill;
        default: return ArrowPixel::Clear;
    }
}

void drawArrow(FrameView frame, int x, int y) {
    constexpr uint32_t Black = 0xff000000u;
    constexpr uint32_t White = 0xffffffffu;
    for (int row = 0; row < ArrowHeight; ++row) {
        for (int column = 0; column < ArrowWidth; ++column) {
            // The tip, the picture's top-left pixel, lands at (x, y).
            int px = x + column, py = y + row;
            ArrowPixel kind = arrowPixel(column, row);
            // Clipping is done pixel by pixel, so the arrow may hang off any edge of the frame,
            // even with a negative x or y.
            if (kind == ArrowPixel::Clear || px < 0 || py < 0 || px >= frame.width || py >= frame.height) continue;
            frame.at(px, py) = kind == ArrowPixel::Outline ? Black : White;
        }
    }
}

}  // namespace tirenka::platform
