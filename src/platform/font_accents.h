#pragma once
// The accented letters of code page 860 in a stroked font, composed from the base
// letter and the strokes of its accent.
#include <array>
#include <vector>

#include "platform/fonts.h"

namespace tirenka::platform {

enum class Accent { Acute, Grave, Circumflex, Tilde, Diaeresis, Cedilla };

// Each font's accent strokes and where they sit, in its grid units (y down).
struct AccentMarks {
    // By Accent. Marks above a letter have their lowest point at y 0; the cedilla has
    // its highest point at y 0.
    std::array<std::vector<Stroke>, 6> shapes;
    int lowerMarkBottom = 0;  // y of the lowest point of a mark over a small letter
    int upperMarkBottom = 0;  // the same over a capital
    int cedillaTop = 0;       // y of the cedilla's top, just below the baseline
    int dotBottom = 0;        // strokes of i and j that lie wholly above this are the dot
};

// Fills the glyphs of the accented letters from the base letters already in the font.
void composeAccentedLetters(StrokedFont& font, const AccentMarks& marks);

}  // namespace tirenka::platform
