#include "analysis/solver/quantity_solve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/element_stamps.h"
#include "analysis/singular_cause.h"
#include "analysis/solver/factored_system.h"

namespace tirenka {

namespace {

// Every independent source set to zero (a voltage source a short, a current source an
// open) and 1 A driven into the node: only the sources write the right-hand side.
void driveTestCurrent(ComplexMatrix& matrix, int node) {
    const int n = matrix.unknownCount();
    matrix.forEachInColumn(0, n + 1, [&](int row) { matrix.at(row, 0) = Complex{}; });
    matrix.at(node, 0) = Complex{1, 0};
}

Complex at(const std::vector<Complex>& x, int unknown) { return x[static_cast<size_t>(unknown)]; }

// d(ln H)/d(omega): dx/x of the node, less that of the reference for a ratio.
Complex logarithmicRate(const QuantityChoice& choice, const std::vector<Complex>& x,
                        const std::vector<Complex>& dx) {
    Complex rate = complexDivide(at(dx, choice.node), at(x, choice.node));
    if (choice.quantity == PlotQuantity::ratio) {
        const Complex r = complexDivide(at(dx, choice.reference), at(x, choice.reference));
        rate = {rate.re - r.re, rate.im - r.im};
    }
    return rate;
}

std::optional<double> groupDelayOf(const Netlist& netlist, const Factors& factors, const QuantityChoice& choice,
                                   double omega, const std::vector<Complex>& x) {
    std::vector<Complex> product;
    if (!multiplyDerivative(netlist, omega, x, product).solved()) return std::nullopt;
    // A dx/d(omega) = -dA/d(omega) x, since the sources do not depend on omega.
    for (Complex& c : product) c = {-c.re, -c.im};
    const std::vector<Complex> dx = factors.solve(std::move(product));
    const double delay = -logarithmicRate(choice, x, dx).im;
    if (!std::isfinite(delay)) return std::nullopt;
    return delay;
}

}  // namespace

// Far outside every node number, yet safe to round to an int.
int nearestNode(double analysisNode) {
    if (std::isnan(analysisNode)) return 0;
    return static_cast<int>(std::lround(std::clamp(analysisNode, -1e6, 1e6)));
}

QuantityChoice QuantityChoice::of(const Settings& s) {
    return {s.quantity, nearestNode(s.analysisNode), nearestNode(s.referenceNode)};
}

std::string quantityLabel(const QuantityChoice& c) {
    const std::string node = "(" + std::to_string(c.node) + ")";
    switch (c.quantity) {
        case PlotQuantity::voltage: break;
        case PlotQuantity::ratio: return "V" + node + "/V(" + std::to_string(c.reference) + ")";
        case PlotQuantity::impedance: return "Z" + node;
    }
    return "V" + node;
}

std::string_view quantityName(PlotQuantity quantity) {
    switch (quantity) {
        case PlotQuantity::voltage: break;
        case PlotQuantity::ratio: return "ratio";
        case PlotQuantity::impedance: return "impedance";
    }
    return "voltage";
}

bool referenceUsable(const QuantityChoice& c, int nodeCount) {
    return c.quantity != PlotQuantity::ratio ||
           (c.reference >= 1 && c.reference <= nodeCount && c.reference != c.node);
}

AnalysisOutcome solveQuantity(ComplexMatrix& matrix, const Netlist& netlist, const QuantityChoice& choice,
                              double omega, NodeResponse& response, double* groupDelay, std::vector<int>* pivots) {
    // The plain voltage keeps the solver's shortest path: one unknown read, no more.
    if (choice.quantity == PlotQuantity::voltage && groupDelay == nullptr)
        return solveAtFrequency(matrix, netlist, choice.node, omega, response, pivots);
    const bool impedance = choice.quantity == PlotQuantity::impedance;
    // The test current drives the impedance: the circuit's own sources do not matter.
    if (!impedance && !hasIndependentSource(netlist)) return {AnalysisStatus::noSource, {}};
    if (choice.node < 1 || choice.node > netlist.nodeCount || !referenceUsable(choice, netlist.nodeCount))
        return AnalysisOutcome::singular();
    AnalysisOutcome outcome = assembleMatrix(netlist, omega, matrix);
    if (!outcome.solved()) return outcome;
    if (impedance) driveTestCurrent(matrix, choice.node);
    std::vector<int> ownPivots;
    std::vector<int>& kept = pivots ? *pivots : ownPivots;
    if (!eliminate(matrix, choice.node, &kept)) return singularCause(netlist);
    return readQuantity(MatrixFactors(matrix, kept, choice.node), netlist, choice, omega, response, groupDelay);
}

AnalysisOutcome readQuantity(const Factors& factors, const Netlist& netlist, const QuantityChoice& choice,
                             double omega, NodeResponse& response, double* groupDelay) {
    const std::vector<Complex> x = factors.unknowns();
    Complex h = at(x, choice.node);
    if (choice.quantity == PlotQuantity::ratio) {
        // No gain can be read where the reference node stands still.
        if (!isNonZero(at(x, choice.reference))) return AnalysisOutcome::singular();
        h = complexDivide(h, at(x, choice.reference));
    }
    const std::optional<NodeResponse> read = responseOf(h);
    if (!read) return AnalysisOutcome::singular();
    if (groupDelay) {
        if (!isNonZero(h)) return AnalysisOutcome::singular();
        const std::optional<double> delay = groupDelayOf(netlist, factors, choice, omega, x);
        if (!delay) return AnalysisOutcome::singular();
        *groupDelay = *delay;
    }
    response = *read;
    return {};
}

}  // namespace tirenka
