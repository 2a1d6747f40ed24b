#pragma once
// What every analysis of the Circuit starts from: freshly numbered nodes, the netlist,
// and an analysis node that names one of the numbered nodes.
#include <optional>

#include "analysis/netlist.h"
#include "analysis/node_numbering.h"
#include "circuit/circuit.h"
#include "core/program_state.h"
#include "core/settings.h"

namespace tirenka {

// Numbers the nodes (sorting the Circuit) and copies the outcome into `nodesNumbered`
// and `tooManyNodes`. An empty Circuit is left alone and gives nothing, so the flags keep
// their values.
std::optional<NodeNumbering> numberCircuitNodes(Circuit& circuit, ProgramState& state);

// Numbers the nodes as above and builds the netlist; nothing when there
// are too many nodes ("Too many nodes"), since the node words then hold no numbers.
// The flags `nodesNumbered` and `tooManyNodes` follow the numbering. A Circuit without
// elements gives an empty netlist of no nodes.
std::optional<Netlist> numberedNetlist(Circuit& circuit, ProgramState& state);

// The analysis node as the solver uses it: rounded to the nearest whole number.
bool analysisNodeExists(double analysisNode, int nodeCount);

// An analysis node that names no numbered node goes back to 1; true when that changed
// the setting, which the user is told ("Nodes changed").
bool resetAnalysisNodeIfGone(Settings& settings, int nodeCount);

// The netlist a sweep of the chosen quantity starts from, and what its caller tells.
struct SweepStart {
    std::optional<Netlist> netlist;  // nothing after too many nodes
    bool nodesChanged = false;       // the analysis node named no node and is 1 again
    bool referenceMissing = false;   // a ratio to a node the netlist lacks: nothing to sweep

    bool tooManyNodes() const { return !netlist; }
    bool usable() const { return netlist && !referenceMissing; }
};

// Numbers the nodes and builds the netlist, with the analysis node among its nodes.
SweepStart startSweep(Circuit& circuit, Settings& settings, ProgramState& state);

}  // namespace tirenka
