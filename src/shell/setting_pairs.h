#pragma once
// The five toolbar pairs that choose one setting each ("M"/"Z", "Inc"/"Del", "Rd"/"Hz",
// "Vt"/"dB", "Lg"/"Ln"): a press on a side draws the pair with that side down and
// chooses its value.
#include "shell/context.h"
#include "shell/toolbar.h"

namespace tirenka {

void chooseSide(Context& ctx, Control side);

// The handler of every side: one function, told its side by the table.
template <Control side>
void choosePairSide(Context& ctx) {
    chooseSide(ctx, side);
}

// The pairs drawn as the settings stand.
void showSettingPairs(Context& ctx);
// Each pair set to its start value (zoom, include, Hz, dB, logarithmic) and drawn.
void startSettingPairs(Context& ctx);

}  // namespace tirenka
