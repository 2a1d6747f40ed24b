#pragma once
// Where the grid lies on the screen: the visible window of the 128 x 128 grid, grid
// points to pixels, and the grid cell under a pointer position.
#include "circuit/element.h"
#include "program/editor_state.h"

namespace tirenka {

inline constexpr int GridStep = 16;         // pixels between grid points
inline constexpr int VisibleColumns = 39;   // ox .. ox + 38
inline constexpr int VisibleRows = 26;      // oy + 1 .. oy + 26
inline constexpr int MaxViewOriginX = 88;   // keeps every visible point inside the grid
inline constexpr int MaxViewOriginY = 101;

// Plain addition on grid positions: +1 is the right neighbour, +256 the one above.
inline GridPos gridOffset(GridPos p, int delta) { return static_cast<GridPos>(p + delta); }
inline bool signedLess(GridPos a, GridPos b) { return static_cast<int16_t>(a) < static_cast<int16_t>(b); }

ScreenPoint gridToPixel(const EditorState& editor, GridPos p);
bool isInGridWindow(const EditorState& editor, GridPos p);
// Both t1 and t4, opposite corners, inside the window: the whole element is on screen.
bool isElementVisible(const EditorState& editor, const Element& element);

// The lower-left corner of the 16 x 16 cell that holds the pixel (a cell owns its left
// and its bottom edge).
GridPos pointerGridPos(const EditorState& editor, int x, int y);
// At most 3 pixels right of a vertical grid line.
inline bool nearVerticalLine(int x) { return x % GridStep <= 3; }

}  // namespace tirenka
