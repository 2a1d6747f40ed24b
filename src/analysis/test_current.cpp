/*
 * Copies the netlist, zeroes the first value of every independent source, and appends a 1 A
 * current source named ITEST between ground and the node.
 */
#include "analysis/test_current.h"

namespace tirenka {

Netlist testCurrentNetlist(const Netlist& netlist, int node) {
    Netlist out = netlist;
    for (NetEntry& e : out.entries)
        if (isIndependentSource(e.kind)) e.value[0] = 0;
    NetEntry test;
    test.kind = ComponentKind::CurrentSource;
    test.name = TestCurrentName;
    test.node = {GroundNode, static_cast<int16_t>(node), GroundNode, GroundNode};
    test.value = {1, 0, 0, 0};
    out.entries.push_back(test);
    return out;
}

}  // namespace tirenka
