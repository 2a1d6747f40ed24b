#pragma once
// The stores of the analysis that live for the whole run: the netlist built before each
// run, the solver of its points, and the answer of the last solved point.
#include <optional>

#include "analysis/netlist.h"
#include "analysis/node_place.h"
#include "analysis/solver/solver.h"
#include "analysis/solver/sweep_solver.h"

namespace tirenka {

struct AnalysisStore {
    Netlist netlist;
    SweepSolver solver;
    NodeResponse response;
    // Where the analysis node was when an edit made the numbers out of date.
    std::optional<NodePlace> analysisNodePlace;
};

}  // namespace tirenka
