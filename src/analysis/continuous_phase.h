#pragma once
// The phase followed along the frequency axis: a solver's phase in (-180, 180] moved
// by whole turns so that it lies within half a turn of the phase next to it.
#include <cmath>

namespace tirenka {

// `raw` plus the whole number of 360 degree turns that brings it nearest `neighbour`.
inline double followPhase(double raw, double neighbour) {
    return raw + 360 * std::round((neighbour - raw) / 360);
}

}  // namespace tirenka
