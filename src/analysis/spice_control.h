#pragma once
// The control block that makes "ngspice -b" on an exported deck run its analyses and
// print the plotted quantity, decibels, module and phase in degrees, then end with
// status 0. Without it batch mode runs nothing, having no .print line to serve.
#include <string>

#include "analysis/solver/quantity_solve.h"

namespace tirenka {

// `analysisCount` .ac lines each make a plot of their own, printed in turn.
std::string spiceControlBlock(const QuantityChoice& choice, size_t analysisCount);

}  // namespace tirenka
