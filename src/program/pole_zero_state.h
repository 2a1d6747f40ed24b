#pragma once
// What the pole-zero view shows in the work area, kept so that it can be drawn again
// and the cursor can find the roots. Member initialisers are the start values.
#include "analysis/poles/pole_zero_analysis.h"
#include "analysis/solver/quantity_solve.h"

namespace tirenka {

struct PoleZeroViewState {
    bool shown = false;  // the work area (out of the editor) holds the view, not the plot
    PoleZeros roots;
    QuantityChoice choice;
    int hovered = -1;  // the mark under the cursor (s_plane_layout.h), -1 for none
};

}  // namespace tirenka
