#pragma once
// The three fonts of the graphics library: 0 the 8 x 8 bitmap font, 2 the small
// stroked font, 3 the sans-serif stroked font (Hershey futural, when it can be read).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tirenka::platform {

struct Stroke {
    // A polyline on the font's integer grid: y grows downward from the top of the cell.
    std::vector<std::pair<int, int>> points;
};

struct StrokedGlyph {
    int advance = 0;  // width on the grid
    std::vector<Stroke> strokes;
};

struct StrokedFont {
    // Grid units per pixel at size 4 are fixed by each font (font_small.cpp, font_hershey.cpp).
    std::array<StrokedGlyph, 256> glyphs;  // indexed by code page 860 byte
    int cellHeight = 0;                    // grid y of the baseline; capitals reach from 0 to it
    int scaleNumerator = 1;                // pixels = grid * size * scaleNumerator / (4 * scaleDenominator)
    int scaleDenominator = 1;
    bool loaded = false;
};

struct FontSet {
    std::array<std::array<uint8_t, 8>, 256> bitmap{};  // font 0, rows top to bottom, bit 7 leftmost
    StrokedFont small;                                 // font 2
    StrokedFont sans;                                  // font 3; loaded false when unreadable
};

std::string defaultHersheyFile();

// Builds the font set. hersheyFile: path of futural.jhf; when it cannot be read, font 3
// shows font 0 at size 1.
FontSet loadFonts(const std::string& hersheyFile = defaultHersheyFile());

}  // namespace tirenka::platform
