#pragma once
// The four range buttons: they widen, narrow or shift the frequency or the gain range
// (zoom or shift by rangeMode) and plot again.
#include "program/context.h"
#include "toolbar/toolbar.h"

namespace tirenka {

// "-" (down) halves F1, "+" multiplies it by 1.5; F2 moves the same way when shifting,
// the other way when zooming. F1 stays at or above the axis' lower limit, F2 at or below
// 1e10; a change that would leave no range leaves both as they were.
void moveFrequencyRange(Settings& settings, bool down);

// A quarter of the span: both ends up ("+") or down when shifting; when zooming "+"
// narrows the range to half and "-" widens it by half. A-MAX at most 1e6, A-MIN at
// least -1e6.
void moveGainRange(Settings& settings, bool up);

// The moves above, then the results are out of date and the response is plotted again.
void changeFrequencyRange(Context& ctx, bool down);
void changeGainRange(Context& ctx, bool up);

// A press on one of the four buttons: the button clicked, then its change.
void pressRangeButton(Context& ctx, Control button);

template <Control button>
void rangeButtonClicked(Context& ctx) {
    pressRangeButton(ctx, button);
}

}  // namespace tirenka
