#pragma once
// Moving an element and drawing a run of wires by following the pointer: with the left
// button held (a drag), or carried after a dialog's choice, for the keyboard.
#include "program/context.h"

namespace tirenka {

enum class Follow {
    held,     // until the release; the pointer must go a whole cell from the press to make it a drag
    carried,  // until a left press (dropped there) or a right press or Escape (cancelled)
};

// Element i follows the pointer from the grid point `from` as a yellow outline and moves
// where it is dropped, name, values and orientation kept; refused with the beep where no
// click could place it (outside the placing area of the view) or a click there would find
// another element. False when a held button was released less than a cell from the
// press: a click, which moves nothing.
bool dragElement(Context& ctx, int i, GridPos from, Follow follow);

// A yellow run of wires from `from` along the longer direction of the pointer's way;
// where it is dropped, one wire per cell, skipping cells that already hold an element or
// that no click could place, as many as the store takes. False as for dragElement.
bool drawWireRun(Context& ctx, GridPos from, Follow follow);

}  // namespace tirenka
