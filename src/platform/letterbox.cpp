/*
 * Computes the whole-number scale and centring offsets of the screen, and maps pixels both ways
 * with flooring division, so points in the left or top bar come out negative.
 */
#include "platform/letterbox.h"

#include <algorithm>

#include "platform/screen.h"

namespace tirenka::platform {

namespace {
// Rounds toward minus infinity: floorDiv(-3, 2) is -2, where -3 / 2 gives -1.
int floorDiv(int a, int b) {
    int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

int largestScaleFitting(int width, int height) {
    return std::max(1, std::min(width / Screen::Width, height / Screen::Height));
}

Letterbox fitLetterbox(int outputWidth, int outputHeight) {
    int scale = largestScaleFitting(outputWidth, outputHeight);
    // For example, 1920 x 1080 gives scale 2, left 320 and top 60.
    return Letterbox{scale, floorDiv(outputWidth - Screen::Width * scale, 2),
                     floorDiv(outputHeight - Screen::Height * scale, 2)};
}

Point outputToScreen(const Letterbox& box, Point output) {
    return Point{floorDiv(output.x - box.left, box.scale), floorDiv(output.y - box.top, box.scale)};
}

Point screenToOutput(const Letterbox& box, Point screen) {
    return Point{box.left + screen.x * box.scale + box.scale / 2, box.top + screen.y * box.scale + box.scale / 2};
}

}  // namespace tirenka::platform
