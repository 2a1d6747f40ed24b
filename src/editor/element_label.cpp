/*
 * Works out where an element's name goes and writes it there. labelPosition takes the leftmost x
 * and the lowest screen row over the element's terminals, adds offsets picked by orientation and
 * terminal count, then pulls the name back where it would pass the bottom or right limit.
 * drawElementLabel sets the text direction and colour, measures the name in that style and writes
 * it at that point.
 */
#include "editor/element_label.h"

#include <algorithm>
#include <cstdlib>

#include "circuit/element_library.h"
#include "editor/grid_view.h"
#include "toolkit/pen_scope.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

namespace {

// Offsets from the element's extreme pixels, and how far the name moves back when it
// would reach past the bottom (c) or the right (d) of the work area.
struct LabelOffsets {
    // a is added to the leftmost x and b to the lowest y; c is taken off y past LowestNameY, and d
    // off x past RightmostNameX.
    int a, b, c, d;
};

constexpr int LowestNameY = 410;
constexpr int RightmostNameX = 609;

// The half width is the pull-back along the direction the name runs. For example, a horizontal
// two-terminal element with leftmost x 100 and lowest y 412 gives (105, 414); 414 is past 410, so
// y becomes 399.
LabelOffsets offsetsFor(bool horizontal, int terminalCount, int halfWidth) {
    const bool twoTerminals = terminalCount == 2;
    if (horizontal) return twoTerminals ? LabelOffsets{5, 2, 15, halfWidth} : LabelOffsets{5, -1, 27, halfWidth};
    return twoTerminals ? LabelOffsets{2, -13, halfWidth, 15} : LabelOffsets{15, -13, halfWidth, 27};
}

}  // namespace

bool labelIsHorizontal(const Element& element) {
    // Cast to int before subtracting, so that t2 left of t1 gives -1 and abs still finds the
    // neighbour.
    return std::abs(static_cast<int>(element.terminals[0]) - static_cast<int>(element.terminals[1])) == 1;
}

ScreenPoint labelPosition(const EditorState& editor, const Element& element, int halfWidth) {
    const int k = elementType(element.type).terminalCount;
    const LabelOffsets o = offsetsFor(labelIsHorizontal(element), k, halfWidth);
    ScreenPoint first = gridToPixel(editor, element.terminals[0]);
    int xMin = first.x, yMax = first.y;
    // Starts at 1 because the first terminal seeded xMin and yMax.
    for (int j = 1; j < k; ++j) {
        ScreenPoint p = gridToPixel(editor, element.terminals[static_cast<size_t>(j)]);
        xMin = std::min(xMin, p.x);
        yMax = std::max(yMax, p.y);
    }
    ScreenPoint at{xMin + o.a, yMax + o.b};
    if (at.y > LowestNameY) at.y -= o.c;
    if (at.x > RightmostNameX) at.x -= o.d;
    return at;
}

void drawElementLabel(Context& ctx, int i, int colour) {
    const Element& element = ctx.circuit.element(i);
    if (!isComponentType(element.type) || !isElementVisible(ctx.editor, element)) return;
    PointerHidden hidden(ctx.gfx);
    platform::Painter& p = ctx.gfx.painter();
    const PenScope pen(ctx.gfx, labelIsHorizontal(element) ? platform::TextDirection::Horizontal
                                                           : platform::TextDirection::Vertical);
    p.setColor(colour);
    // Measured after PenScope has set the direction, so the width belongs to the style the name is
    // written in.
    ScreenPoint at = labelPosition(ctx.editor, element, p.textWidth(element.name) / 2);
    p.outTextXY(at.x, at.y, element.name);
}

}  // namespace tirenka
