#pragma once
// The keys that act over the plot: h holds the live curve as a reference (up to three),
// c lets the held curves go, f fixes the second cursor at the cursor (or takes it away
// where it stands), n and p move the cursor to the next or previous landmark, and o to
// the second cursor, which takes the cursor's place.
#include "program/context.h"

namespace tirenka {

namespace plotKey {
inline constexpr int Hold = 'h';
inline constexpr int Clear = 'c';
inline constexpr int Fix = 'f';
inline constexpr int NextLandmark = 'n';
inline constexpr int PreviousLandmark = 'p';
inline constexpr int OtherCursor = 'o';
}  // namespace plotKey

// A key typed with the plot on the screen, in either letter case; false when it is none
// of the plot's keys. One that has nothing to act on beeps.
bool runPlotKey(Context& ctx, int code);

// The main loop's handler of the key of the last poll.
void plotKeyPressed(Context& ctx);

}  // namespace tirenka
