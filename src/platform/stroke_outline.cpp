/*
 * Turns the outline notation into strokes of grid points. Blanks separate points, "|" starts a new
 * stroke, and any malformed point empties the whole result.
 */
#include <charconv>

#include "platform/stroked_fonts.h"

namespace tirenka::platform {

namespace {

// from_chars skips no blanks and accepts no "+", but a leading "-" reads as a negative number.
bool readNumber(std::string_view& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

void skipBlanks(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

}  // namespace

std::vector<Stroke> parseStrokes(std::string_view outline) {
    // One stroke to start with holds the points before the first "|".
    std::vector<Stroke> strokes(1);
    for (skipBlanks(outline); !outline.empty(); skipBlanks(outline)) {
        if (outline.front() == '|') {
            outline.remove_prefix(1);
            strokes.emplace_back();
            continue;
        }
        int x = 0, y = 0;
        // A blank after the comma fails, as in "3, 4", because readNumber reads no blanks.
        bool ok = readNumber(outline, x) && !outline.empty() && outline.front() == ',';
        if (ok) outline.remove_prefix(1);
        if (!ok || !readNumber(outline, y)) return {};  // a malformed outline draws nothing
        strokes.back().points.emplace_back(x, y);
    }
    // Strokes left empty by a leading, trailing or doubled "|" are dropped.
    std::erase_if(strokes, [](const Stroke& s) { return s.points.empty(); });
    return strokes;
}

}  // namespace tirenka::platform
