#pragma once
// Why a system came out singular, read from how the circuit is connected, so that the
// user is told what to mend. The connections are taken as they stand at any frequency
// above 0 Hz (where every element couples at least as much as at 0 Hz), so each cause
// found makes the system singular at every frequency: naming one never blames a circuit
// that could solve.
#include "analysis/analysis_outcome.h"
#include "analysis/netlist.h"

namespace tirenka {

// For a netlist whose system is singular, the first cause that holds:
// - noGround: some node has no path to ground and no element touches ground;
// - floatingNode: a node has no path to ground; names the first element on such a node;
// - shortedSource, sourceLoop: a voltage source (or ideal op-amp output, or controlled
//   voltage source) with both ends on one node, or closing a loop of such sources;
//   names it;
// otherwise a plain singular system.
AnalysisOutcome singularCause(const Netlist& netlist);

}  // namespace tirenka
