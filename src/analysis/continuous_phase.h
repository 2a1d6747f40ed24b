#pragma once
// The phase followed along the frequency axis: a solver's phase in (-180, 180] moved
// by whole turns so that it lies within half a turn of the phase next to it.
#include <cmath>
#include <optional>

namespace tirenka {

// `raw` plus the whole number of 360 degree turns that brings it nearest `neighbour`.
inline double followPhase(double raw, double neighbour) {
    return raw + 360 * std::round((neighbour - raw) / 360);
}

// A run of phases in frequency order: the first is kept as it is, each next one followed
// from the one before.
class PhaseFollower {
public:
    double next(double raw) {
        last_ = last_ ? followPhase(raw, *last_) : raw;
        return *last_;
    }

private:
    std::optional<double> last_;
};

}  // namespace tirenka
