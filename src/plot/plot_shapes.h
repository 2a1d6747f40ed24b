#pragma once
// The plot as shapes in screen pixels, in the order the screen draws them, so that the
// screen and a vector picture show the same lines and texts.
#include <string>
#include <variant>
#include <vector>

#include "platform/painter.h"

namespace tirenka {

// The curve a line belongs to; a picture joins a curve's segments into one line.
enum class CurveId { None, Gain, Phase };

struct PlotLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // both ends are drawn
    int colour = 0;
    bool dotted = false;  // two pixels on, two off, from the first end
    CurveId curve = CurveId::None;
};

struct PlotText {
    int x = 0, y = 0;  // the top-left corner of the text's box
    std::string text;  // code page 860
    int colour = 0;
    platform::TextStyle style;
};

// Filled, corners inclusive.
struct PlotBar {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;
};

using PlotShape = std::variant<PlotLine, PlotText, PlotBar>;
using PlotShapes = std::vector<PlotShape>;

}  // namespace tirenka
