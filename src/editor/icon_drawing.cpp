/*
 * Draws an element's 16 x 16 one-bit icon pixel by pixel, mapping each set bit through the
 * orientation. drawIcon uses the default orientation; drawOrientedIcon fills vertical, flipRows
 * and flipColumns from placeVertical, placeReflect and placeInvert.
 */
#include "editor/icon_drawing.h"

#include "circuit/element_library.h"

namespace tirenka {

namespace {
constexpr int IconSize = 16;
constexpr int Black = 0;
}  // namespace

void paintIcon(platform::Painter& painter, int x, int y, ElementKind kind, IconOrientation orientation, int colour) {
    const auto& icon = elementType(kind).icon;
    for (int r = 0; r < IconSize; ++r) {
        for (int c = 0; c < IconSize; ++c) {
            // The top bit of a row word is column 0, so column 3 tests 0x1000.
            if (!(icon[static_cast<size_t>(r)] & (0x8000u >> c))) continue;
            // A flip negates the offset, so the icon grows the other way from (x, y) rather than
            // being mirrored inside its square.
            int dr = orientation.flipRows ? -r : r;
            int dc = orientation.flipColumns ? -c : c;
            if (orientation.vertical)
                painter.putPixel(x + dc, y - dr, colour);
            else
                painter.putPixel(x + dr, y - dc, colour);
        }
    }
}

void drawIcon(platform::Painter& painter, int x, int y, ElementKind kind) { paintIcon(painter, x, y, kind, {}, Black); }

void drawOrientedIcon(platform::Painter& painter, const EditorState& editor, int x, int y, ElementKind kind) {
    // Brace order follows the struct's fields: vertical, flipRows, flipColumns.
    paintIcon(painter, x, y, kind, {editor.placeVertical, editor.placeReflect, editor.placeInvert}, Black);
}

}  // namespace tirenka
