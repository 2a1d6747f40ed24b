#pragma once
// The benchmark circuit: a ladder of 38 nodes fed by a voltage source, of RC sections
// with transistor and controlled-source stages, and the 551-point sweep of the plot.
#include <vector>

#include "analysis/netlist.h"

namespace tirenka::bench {

inline constexpr int LadderNodes = 38;
inline constexpr int SweepPoints = 551;
inline constexpr double SweepStart = 1;      // Hz
inline constexpr double SweepStop = 1e5;     // five decades, 110 points each

Netlist ladderNetlist();

// The plot's logarithmic columns: F1 (F2/F1)^(i/550).
std::vector<double> sweepFrequencies();

}  // namespace tirenka::bench
