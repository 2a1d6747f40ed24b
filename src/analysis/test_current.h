#pragma once
// The circuit as the impedance at a node sees it: every independent source set to zero
// (a voltage source stays as a short, a current source as an open) and a test current
// of 1 A driven into the node, so that the node's voltage reads in ohms.
#include "analysis/netlist.h"

namespace tirenka {

inline constexpr const char* TestCurrentName = "ITEST";

Netlist testCurrentNetlist(const Netlist& netlist, int node);

}  // namespace tirenka
