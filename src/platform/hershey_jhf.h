#pragma once
// Reader of Hershey fonts in the .jhf text format: one glyph a line, the first line at
// code 32 (space) and each next line at the next code.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tirenka::platform {

// A polyline of (x, y): x from the glyph's left bound, y up from the baseline.
using HersheyPath = std::vector<std::pair<int, int>>;

struct HersheyGlyph {
    int width = 0;  // right bound minus left bound
    std::vector<HersheyPath> paths;
};

struct HersheyFont {
    std::array<HersheyGlyph, 256> glyphs;  // by character code; codes past the last line are empty
};

// A file that cannot be read, or that has a malformed line, gives a font without glyphs.
HersheyFont readJhfFont(const std::string& path);

}  // namespace tirenka::platform
