/*
 * Measures and draws text for a TextStyle. shownFont picks either the 8x8 bitmap font, magnified,
 * or a stroked font, scaled by its own ratio and the style's size. Positions are worked out along
 * and across the text, and TextFrame turns them into screen coordinates, so one drawing path
 * serves both directions. renderText measures the width first because vertical text is placed from
 * its far end.
 */
#include "platform/text_renderer.h"

#include <algorithm>
#include <climits>

#include "platform/raster.h"

namespace tirenka::platform {

namespace {

constexpr int LargestSize = 10;

// What a style shows: a stroked font at its size, or the bitmap font magnified.
struct ShownFont {
    const StrokedFont* stroked = nullptr;  // null: the bitmap font
    int size = 1;
};

ShownFont shownFont(const FontSet& fonts, const TextStyle& style) {
    // Sizes outside 1..10 are clamped: 0 becomes 1 and 15 becomes 10.
    const int size = std::clamp(style.size, 1, LargestSize);
    if (style.font == 2) return {&fonts.small, size};
    // An unloaded font 3 falls back to the bitmap font at size 1, whatever the style's size. Font
    // numbers other than 2 and 3 get the bitmap font at the clamped size.
    if (style.font == 3) return fonts.sans.loaded ? ShownFont{&fonts.sans, size} : ShownFont{nullptr, 1};
    return {nullptr, size};
}

// Rounds toward negative infinity where C++ division truncates: -7/2 truncates to -3, and the
// correction gives -4.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Grid units to pixels, to the nearest, halves up.
int64_t toPixels(const StrokedFont& font, int size, int64_t grid) {
    // Equals floor(grid*size*num/(4*den) + 1/2). Example: num=1, den=1, size=2, grid=3 gives
    // (12+4)/8 = 2, that is 1.5 rounded up.
    return floorDiv(2 * grid * size * font.scaleNumerator + 4 * font.scaleDenominator, 8 * font.scaleDenominator);
}

int64_t widthInPixels(const ShownFont& shown, std::string_view text) {
    // Each byte is one 8-pixel character, magnified by size.
    if (!shown.stroked) return static_cast<int64_t>(text.size()) * 8 * shown.size;
    int64_t grid = 0;
    // Indexing by unsigned char lets bytes above 127 reach glyphs 128 to 255.
    for (unsigned char c : text) grid += shown.stroked->glyphs[c].advance;
    // The advances are summed in grid units and rounded once, which matches the positions
    // drawStrokedText computes.
    return toPixels(*shown.stroked, shown.size, grid);
}

// Places positions along (u) and across (v) the text, measured from the top-left corner
// of horizontal text, on the screen; vertical text turns a quarter to the left.
struct TextFrame {
    int64_t x, y, width;
    bool vertical;

    // Vertical text: u runs upward from the bottom row y+width-1 and v runs rightward. With y=20
    // and width=16, u=0 is row 35 and u=15 is row 20.
    int64_t screenX(int64_t u, int64_t v) const { return vertical ? x + v : x + u; }
    int64_t screenY(int64_t u, int64_t v) const { return vertical ? y + width - 1 - u : y + v; }
};

void drawBitmapText(Screen& screen, const FontSet& fonts, int size, const TextFrame& frame, std::string_view text,
                    uint8_t colour) {
    int64_t left = 0;
    for (unsigned char c : text) {
        const auto& rows = fonts.bitmap[c];
        for (int r = 0; r < 8; ++r)
            for (int col = 0; col < 8; ++col) {
                // Bit 7 is the leftmost column.
                if (!(rows[r] & (0x80 >> col))) continue;
                // Each set bit becomes a size-by-size square, and its two corners are mapped
                // through the frame separately.
                const int64_t u1 = left + col * size, v1 = r * size, u2 = u1 + size - 1, v2 = v1 + size - 1;
                raster::fillRect(screen, frame.screenX(u1, v1), frame.screenY(u1, v1), frame.screenX(u2, v2),
                                 frame.screenY(u2, v2), colour);
            }
        left += 8 * size;
    }
}

void drawStrokedText(Screen& screen, const StrokedFont& font, int size, const TextFrame& frame,
                     std::string_view text, uint8_t colour) {
    const raster::LinePen pen{colour, false, false};
    int64_t origin = 0;  // grid units along the text
    for (unsigned char c : text) {
        const StrokedGlyph& glyph = font.glyphs[c];
        for (const Stroke& stroke : glyph.strokes) {
            int64_t lastX = 0, lastY = 0;
            for (std::size_t i = 0; i < stroke.points.size(); ++i) {
                const int64_t u = toPixels(font, size, origin + stroke.points[i].first);
                const int64_t v = toPixels(font, size, stroke.points[i].second);
                const int64_t sx = frame.screenX(u, v), sy = frame.screenY(u, v);
                // Consecutive points are joined, while a one-point stroke is plotted alone as a
                // dot.
                if (i > 0) raster::drawLine(screen, lastX, lastY, sx, sy, pen);
                if (stroke.points.size() == 1) raster::plot(screen, sx, sy, colour);
                lastX = sx;
                lastY = sy;
            }
        }
        // Positions are converted from origin plus point each time, so rounding does not build up
        // along the text.
        origin += glyph.advance;
    }
}

}  // namespace

int measureTextWidth(const FontSet& fonts, const TextStyle& style, std::string_view text) {
    // Clamped because long text at a large size can exceed an int.
    return static_cast<int>(std::min<int64_t>(widthInPixels(shownFont(fonts, style), text), INT_MAX));
}

int measureTextHeight(const FontSet& fonts, const TextStyle& style) {
    const ShownFont shown = shownFont(fonts, style);
    // Bitmap glyphs are 8 rows, magnified by size.
    if (!shown.stroked) return 8 * shown.size;
    // Capitals reach from row 0 down to the baseline's row, both inclusive.
    return static_cast<int>(toPixels(*shown.stroked, shown.size, shown.stroked->cellHeight) + 1);
}

void renderText(Screen& screen, const FontSet& fonts, const TextStyle& style, int x, int y, std::string_view text,
                uint8_t colour) {
    const ShownFont shown = shownFont(fonts, style);
    // The width is needed only for vertical text, whose u runs up from the box's bottom row.
    const TextFrame frame{x, y, widthInPixels(shown, text), style.direction == TextDirection::Vertical};
    if (shown.stroked)
        drawStrokedText(screen, *shown.stroked, shown.size, frame, text, colour);
    else
        drawBitmapText(screen, fonts, shown.size, frame, text, colour);
}

}  // namespace tirenka::platform
