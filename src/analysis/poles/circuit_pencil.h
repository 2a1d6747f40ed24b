#pragma once
// The nodal system as a real pencil in the Laplace variable s: G + s C, the system the
// solver assembles at s = j omega. A term c / s (an inductor, a transformer's windings,
// a finite op-amp's gain) cannot be written so; each pair of terminals such terms drive
// gets an unknown of its own, u = (sum of c v) / s, whose row reads s u - sum c v = 0
// and whose current u leaves the first terminal. Unknowns keep the solver's order
// (node k, then branch currents, at index k - 1), the added ones after them.
#include <Eigen/Core>

#include "analysis/analysis_outcome.h"
#include "analysis/netlist.h"

namespace tirenka {

struct CircuitPencil {
    Eigen::MatrixXd g;
    Eigen::MatrixXd c;
    Eigen::VectorXd input;  // the right-hand side the sources write

    Eigen::Index size() const { return g.rows(); }
};

// An invalid transformer or parameter stops it as it stops the solver, naming the element.
AnalysisOutcome buildPencil(const Netlist& netlist, CircuitPencil& pencil);

}  // namespace tirenka
