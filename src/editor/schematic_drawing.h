#pragma once
// The schematic in the work area: grid dots, elements and their names. There is no
// exclusive-or drawing; erasing paints again in the background colour.
#include "program/context.h"

namespace tirenka {

namespace schematic {
inline constexpr int Background = 0;
inline constexpr int NameColour = 2;
inline constexpr int ElementColour = 3;  // also the grid dots
inline constexpr int CursorColour = 14;
}  // namespace schematic

// Element i (1-based) in the colour, its icon laid along its terminals; nothing when it
// is outside the visible window.
void drawElement(Context& ctx, int i, int colour);
// The same for an element that need not be in the circuit (a preview).
void drawElementShape(Context& ctx, const Element& element, int colour);

// Paints element i black: a two-terminal element exactly over its own pixels, a larger
// one by blanking its whole cell and putting back the four corner dots.
void eraseElement(Context& ctx, int i);

// Clears the work area and draws the grid, the names and the elements, in that order.
// Nothing in plot mode.
void redrawSchematic(Context& ctx);

}  // namespace tirenka
