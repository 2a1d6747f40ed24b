#include "analysis/solver/solver.h"

#include <cmath>

#include "analysis/element_stamps.h"
#include "analysis/singular_cause.h"
#include "analysis/solver/pivot_rule.h"

namespace tirenka {

namespace {

// 180/pi to the double's last digit: a shorter constant such as 57.29577951307874
// would put an exact -45 degrees at -44.999999999997.
constexpr double DegreesPerRadian = 180 / 3.141592653589793;

// Row k keeps ties with itself; the written rows above it are the candidates.
PivotRule pivotOf(const ComplexMatrix& m, int k) {
    PivotRule rule(m.at(k, k), k);
    m.forEachInColumn(k, k, [&](int i) { rule.offer(m.at(i, k), i); });
    return rule;
}

// Removes unknown k from rows 1..k-1; column k itself is never read again. Only the
// written cells are visited: the others are zero and the rules skip zeros.
void eliminateColumn(ComplexMatrix& m, int k) {
    const ComplexMatrix& read = m;
    const Complex pivot = read.at(k, k);
    read.forEachInColumn(k, k, [&](int i) {
        if (!isNonZero(read.at(i, k))) return;
        const Complex f = complexDivide(read.at(i, k), pivot);
        read.forEachInRow(k, k, [&](int j) {
            const Complex& a = read.at(k, j);
            if (isNonZero(a)) subtractProduct(m.at(i, j), a, f);
        });
    });
}

}  // namespace

double phaseDegrees(Complex x) {
    if (x.re == 0) return x.im > 0 ? 90 : (x.im < 0 ? -90 : 0);
    double phase = std::atan(x.im / x.re) * DegreesPerRadian;
    if (x.re < 0) phase += x.im < 0 ? -180 : 180;
    return phase;
}

std::optional<NodeResponse> responseOf(Complex x) {
    const double module = std::sqrt(x.re * x.re + x.im * x.im);
    if (!std::isfinite(x.re) || !std::isfinite(x.im) || !std::isfinite(module)) return std::nullopt;
    return NodeResponse{.module = module, .phase = phaseDegrees(x), .re = x.re, .im = x.im};
}

bool eliminate(ComplexMatrix& m, int analysisNode, std::vector<int>* pivots) {
    const int n = m.unknownCount();
    if (analysisNode < 1 || analysisNode > n) return false;
    if (analysisNode != 1) m.swapColumns(1, analysisNode);
    if (pivots) pivots->clear();
    for (int k = n; k >= 1; --k) {
        const PivotRule rule = pivotOf(m, k);
        const int p = rule.chosen();
        if (p != k) m.swapRows(k, p);
        if (pivots) pivots->push_back(p);
        if (!rule.usable()) return false;
        eliminateColumn(m, k);
    }
    return true;
}

std::optional<NodeResponse> responseOfQuotient(Complex numerator, Complex denominator) {
    if (!isNonZero(denominator)) return std::nullopt;
    return responseOf(complexDivide(numerator, denominator));
}

std::optional<NodeResponse> readAnalysisNode(const ComplexMatrix& m) {
    if (m.unknownCount() < 1) return std::nullopt;
    return responseOfQuotient(m.at(1, 0), m.at(1, 1));
}

AnalysisOutcome solveAtFrequency(ComplexMatrix& matrix, const Netlist& netlist, int analysisNode, double omega,
                                 NodeResponse& response, std::vector<int>* pivots) {
    // Without a source every node is at 0 V: a flat line that would pass for an answer.
    if (!hasIndependentSource(netlist)) return {AnalysisStatus::noSource, {}};
    AnalysisOutcome outcome = assembleMatrix(netlist, omega, matrix);
    if (!outcome.solved()) return outcome;
    // The cause is looked for only once the system has failed, so every circuit that
    // solves is solved exactly as before. Only a node voltage may be read: a branch
    // current is no answer.
    if (analysisNode > netlist.nodeCount || !eliminate(matrix, analysisNode, pivots)) return singularCause(netlist);
    const std::optional<NodeResponse> read = readAnalysisNode(matrix);
    if (!read) return singularCause(netlist);
    response = *read;
    return outcome;
}

}  // namespace tirenka
