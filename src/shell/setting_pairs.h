#pragma once
// The five toolbar pairs that choose one setting each ("M"/"Z", "Inc"/"Del", "Rd"/"Hz",
// "Vt"/"dB", "Lg"/"Ln"): a press on a side draws the pair with that side down and
// chooses its value; a press that changes the unit or the axis draws a plot on the
// screen again at once, "Vt"/"dB" carrying A-MAX and A-MIN into the new unit.
#include "shell/context.h"
#include "shell/toolbar.h"

namespace tirenka {

// Draws the pair with `side` down and sets its value, nothing more.
void chooseSide(Context& ctx, Control side);

// What a press on `side` does.
void pressPairSide(Context& ctx, Control side);

// The handler of every side: one function, told its side by the table.
template <Control side>
void choosePairSide(Context& ctx) {
    pressPairSide(ctx, side);
}

// The pairs drawn as the settings stand.
void showSettingPairs(Context& ctx);
// Each pair set to its start value (zoom, include, Hz, dB, logarithmic) and drawn.
void startSettingPairs(Context& ctx);

}  // namespace tirenka
