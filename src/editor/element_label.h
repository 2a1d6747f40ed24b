#pragma once
// An element's name beside it on the schematic, in the small stroked font.
#include "program/context.h"

namespace tirenka {

// Below a horizontal element (above it near the bottom edge), written upward right of a
// vertical one (pulled left near the right edge). Nothing for connection types or an
// element outside the visible window. Colour 0 removes a name drawn before.
void drawElementLabel(Context& ctx, int i, int colour);

// Where drawElementLabel puts the name's top-left corner, for a name half as wide as
// halfWidth in the style it is drawn in.
ScreenPoint labelPosition(const EditorState& editor, const Element& element, int halfWidth);

// Names run along the row when t1 and t2 are neighbours in a row.
bool labelIsHorizontal(const Element& element);

}  // namespace tirenka
