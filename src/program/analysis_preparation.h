#pragma once
// What every analysis run does before its first point, once the nodes are numbered: the
// analysis node among them, the netlist built.
#include "program/context.h"
#include "program/node_following.h"

namespace tirenka {

// An analysis node that is none of the numbered nodes (a circuit file may bring one)
// goes back to 1. Then builds the netlist. What became of the node is the caller's to show.
// Precondition: nodes numbered, not too many.
AnalysisNodeChange prepareNetlist(Context& ctx);

}  // namespace tirenka
