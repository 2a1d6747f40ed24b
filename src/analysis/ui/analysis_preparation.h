#pragma once
// What every analysis run does before its first point, once the nodes are numbered: the
// analysis node among them, the netlist built.
#include "shell/context.h"

namespace tirenka {

// An analysis node that is none of the numbered nodes (a circuit file may bring one)
// goes back to 1, with the "Nodes changed" notice. Then builds the netlist.
// Precondition: nodes numbered, not too many.
void prepareNetlist(Context& ctx);

}  // namespace tirenka
