#pragma once
// Moving an element and drawing a run of wires by following the pointer: with the left
// button held (a drag), or carried after a dialog's choice, for the keyboard.
#include "shell/context.h"

namespace tirenka {

enum class Follow {
    held,     // until the release; the pointer must leave its cell to make it a drag
    carried,  // until a left press (dropped there) or a right press or Escape (cancelled)
};

// Element i follows the pointer from the grid point `from` as a yellow outline and moves
// where it is dropped, name, values and orientation kept; refused with the beep when a
// cell would leave the grid or a click there would find another element. False when a
// held button was released without leaving the cell: a click, which moves nothing.
bool dragElement(Context& ctx, int i, GridPos from, Follow follow);

// A yellow run of wires from `from` along the longer direction of the pointer's way;
// where it is dropped, one wire per cell, skipping cells that already hold an element,
// as many as the store takes. False as for dragElement.
bool drawWireRun(Context& ctx, GridPos from, Follow follow);

}  // namespace tirenka
