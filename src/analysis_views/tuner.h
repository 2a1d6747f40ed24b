#pragma once
// The tuner: a component's value stepped with Up and Down (or the wheel) through an
// E-series or by a ratio (s chooses the step; E12 at first), the plot with its landmarks
// and the cursors' line following each step at once. Enter (or a left click) keeps the
// value, as one step of the editor's undo history; Escape gives back the first one. The
// plot's keys act meanwhile, and the file changes only when it is saved.
#include "program/context.h"

namespace tirenka {

namespace tunerKey {
inline constexpr int NextStep = 's';
}  // namespace tunerKey

// Runs the tuner on component i, drawing the plot first when it is not on the screen;
// returns when Enter or Escape (or a request to close the window) ends it. A beep, and
// nothing more, when the value cannot be stepped (it is 0) or nothing can be plotted.
void runTuner(Context& ctx, int i);

// The tuner the properties dialog asked for, once it is closed.
void runRequestedTuner(Context& ctx);

// One step of the running tuner's value up (direction > 0) or down, and the plot drawn
// again; false, with a beep and nothing changed, when the step gives no value the
// component takes.
bool tuneStep(Context& ctx, int direction);

}  // namespace tirenka
