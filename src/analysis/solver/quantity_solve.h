#pragma once
// The value the plot shows at one frequency, as the settings choose it: the analysis
// node's voltage, its ratio to a reference node, or the impedance seen at it. With the
// group delay asked for, the derivative of the solution comes from a second solve with
// the same factors and dA/d(omega) x as its right-hand side.
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_outcome.h"
#include "analysis/netlist.h"
#include "analysis/solver/complex_matrix.h"
#include "analysis/solver/factored_system.h"
#include "analysis/solver/solver.h"
#include "core/settings.h"

namespace tirenka {

// The analysis node setting as the solver reads it: rounded to the nearest whole number,
// halves away from 0.
int nearestNode(double analysisNode);

struct QuantityChoice {
    PlotQuantity quantity = PlotQuantity::voltage;
    int node = 1;       // n
    int reference = 1;  // r, for the ratio

    // The settings' node numbers rounded as the solver reads them.
    static QuantityChoice of(const Settings& settings);

    bool operator==(const QuantityChoice&) const = default;
};

// "V(4)", "V(4)/V(1)", "Z(3)".
std::string quantityLabel(const QuantityChoice& choice);

// The name the batch tool's JSON gives it: "voltage", "ratio", "impedance".
std::string_view quantityName(PlotQuantity quantity);

// A ratio needs a reference node of the circuit other than the analysis node.
bool referenceUsable(const QuantityChoice& choice, int nodeCount);

// H at omega (rad/s) into `response`; with `groupDelay` given, -d(phase)/d(omega) in
// seconds too. Written only when the outcome is solved. A frequency where the reference
// node is at 0 V, or (for the delay) where H is 0, is singular there. `pivots`, when
// given, receives the row exchanges of the elimination (solver.h).
AnalysisOutcome solveQuantity(ComplexMatrix& matrix, const Netlist& netlist, const QuantityChoice& choice,
                              double omega, NodeResponse& response, double* groupDelay = nullptr,
                              std::vector<int>* pivots = nullptr);

// The same from a system already assembled (with the test current for an impedance) and
// eliminated without fault.
AnalysisOutcome readQuantity(const Factors& factors, const Netlist& netlist, const QuantityChoice& choice,
                             double omega, NodeResponse& response, double* groupDelay);

}  // namespace tirenka
