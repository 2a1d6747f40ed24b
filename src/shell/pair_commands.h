#pragma once
// A press on a side of a toolbar pair: the side goes down and its value is chosen; a
// press that changes the unit or the axis draws a plot on the screen again at once.
#include "program/context.h"
#include "toolbar/toolbar.h"

namespace tirenka {

void pressPairSide(Context& ctx, Control side);

// The handler of every side: one function, told its side by the binding.
template <Control side>
void choosePairSide(Context& ctx) {
    pressPairSide(ctx, side);
}

}  // namespace tirenka
