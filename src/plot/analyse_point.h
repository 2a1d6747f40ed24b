#pragma once
// The solve of one frequency into one column of the sweep table, and the column's point
// kept or solved at the frequency the settings give it.
#include <vector>

#include "analysis/sweep_producer.h"
#include "program/context.h"

namespace tirenka {

// The producer of the plot's points: the chosen quantity of the netlist, with the group
// delay while the phase graph shows it.
SweepProducer plotProducer(SweepSolver& solver, const Netlist& netlist, const Settings& settings);
// The same for the netlist built for the analysis.
SweepProducer plotProducer(Context& ctx);

// A produced point in a column of a sweep table; a point without an answer leaves the
// column not valid. True when it was solved.
bool storePoint(SweepColumn& column, const SweepPoint& point);

// Keeps a produced point in column x (64..615) of the sweep table, as storePoint does.
bool keepPoint(Context& ctx, int x, const SweepPoint& point);

// Analyses the circuit at f (in the unit of frequencyUnit) into column x (64..615) of
// the sweep table. False, after its message, when the point has no answer: the column
// is then left not valid. Precondition: netlist built.
bool analysePoint(Context& ctx, int x, double f);

// The frequency of plot column x (65..615) as the settings stand, in their unit.
double plotColumnFrequency(const Settings& settings, int x);

// The columns a plot solves: from the left edge every RES columns (kept to 1..99), and
// the right edge.
std::vector<int> plotSweepColumns(const Settings& settings);

// The frequencies of those columns, as a grid for the sweep's producer.
SweepGrid plotColumnGrid(const Settings& settings);

// Column x holds the answer at its frequency as the settings stand.
bool columnCurrent(const Context& ctx, int x);

// Column x at its frequency: kept when current, else solved as analysePoint does.
bool obtainColumn(Context& ctx, int x);

}  // namespace tirenka
