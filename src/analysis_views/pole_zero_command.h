#pragma once
// The analysis dialog's "Polos e zeros"/"Poles and zeros": the chosen quantity factored
// and shown in the work area, or the message saying why it cannot be.
#include "program/context.h"

namespace tirenka {

// Precondition: the netlist is built for the circuit as it is (analysis_preparation.h).
void showPoleZeros(Context& ctx);

}  // namespace tirenka
