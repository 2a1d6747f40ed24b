#pragma once
// The solve of one frequency into one column of the sweep table.
#include "shell/context.h"

namespace tirenka {

// Analyses the circuit at f (in the unit of frequencyUnit) into column x (64..615) of
// the sweep table. False, after its message, when the point has no answer: the column
// is then left not valid. Precondition: netlist built.
bool analysePoint(Context& ctx, int x, double f);

}  // namespace tirenka
