#pragma once
// The solve of one frequency into one column of the sweep table, and the column's point
// kept or solved at the frequency the settings give it.
#include "shell/context.h"

namespace tirenka {

// Analyses the circuit at f (in the unit of frequencyUnit) into column x (64..615) of
// the sweep table. False, after its message, when the point has no answer: the column
// is then left not valid. Precondition: netlist built.
bool analysePoint(Context& ctx, int x, double f);

// The frequency of plot column x (65..615) as the settings stand, in their unit.
double plotColumnFrequency(const Settings& settings, int x);

// Column x holds the answer at its frequency as the settings stand.
bool columnCurrent(const Context& ctx, int x);

// Column x at its frequency: kept when current, else solved as analysePoint does.
bool obtainColumn(Context& ctx, int x);

}  // namespace tirenka
