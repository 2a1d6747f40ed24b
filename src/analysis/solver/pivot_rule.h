#pragma once
// How the elimination chooses the pivot of a step: the row standing at the step keeps
// ties, and among the candidate rows, taken in ascending order, the first larger one
// wins. The search and the planned sweep both decide by it, so they choose alike to
// the last digit.
#include <cmath>

#include "analysis/complex.h"

namespace tirenka {

class PivotRule {
public:
    // The step's own row, and the name the caller gives it.
    PivotRule(Complex standing, int standingRow) : best_(squaredMagnitude(standing)), chosen_(standingRow) {}

    void offer(Complex candidate, int row) {
        if (isNonZero(candidate) && squaredMagnitude(candidate) > best_) {
            best_ = squaredMagnitude(candidate);
            chosen_ = row;
        }
    }

    int chosen() const { return chosen_; }
    // A pivot can be divided by: nonzero, and its square a finite real.
    bool usable() const { return best_ != 0 && std::isfinite(best_); }

private:
    double best_;
    int chosen_;
};

}  // namespace tirenka
