#pragma once
// The benchmark circuits: a ladder of 38 nodes fed by a voltage source, of RC sections
// with transistor and controlled-source stages, a two-dimensional RC mesh to show how
// the cost grows with fill, and the 551-point sweep of the plot.
#include <vector>

#include "analysis/netlist.h"
#include "circuit/circuit.h"

namespace tirenka::bench {

inline constexpr int LadderNodes = 38;
inline constexpr int SweepPoints = 551;
inline constexpr double SweepStart = 1;      // Hz
inline constexpr double SweepStop = 1e5;     // five decades, 110 points each

// Node `nodes` is the far end, the one the benchmarks analyse.
Netlist ladderNetlist(int nodes = LadderNodes);

// Nodes row by row, as square as the count allows: a resistor to the left and upper
// neighbours and a capacitor to ground at each, the source at node 1.
Netlist meshNetlist(int nodes);

// The ladder drawn on the grid, each node a point of its own, ready to number and save.
// Its node `LadderNodes` is at ladderNodePlace(LadderNodes).
Circuit ladderCircuit();
GridPos ladderNodePlace(int node);

// The plot's logarithmic columns: F1 (F2/F1)^(i/550).
std::vector<double> sweepFrequencies();

}  // namespace tirenka::bench
