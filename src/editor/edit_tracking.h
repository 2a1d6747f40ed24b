#pragma once
// The bookkeeping every edit of the circuit does: the circuit is marked changed, the
// results and the node numbers go out of date, and where the nodes may have moved the
// analysis node's place is remembered, for the next numbering to follow it.
#include "program/context.h"

namespace tirenka {

enum class CircuitEdit {
    placed,         // place or copy
    deleted,
    turned,         // invert or reflect: same positions, same nodes
    parameter,      // a parameter text changed
    shortChanged,   // a resistor's or inductor's value passed between zero and non-zero
    renamed,
};

void recordEdit(Context& ctx, CircuitEdit edit);

}  // namespace tirenka
