// The pencil is the solver's system: (G + j omega C) x = input gives, at every node of
// every reference circuit, the voltage the solver finds, and the impedance with the test
// current's netlist.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <string>

#include <Eigen/LU>

#include "analysis/poles/circuit_pencil.h"
#include "analysis/solver/quantity_solve.h"
#include "analysis/test_circuits.h"
#include "analysis/test_current.h"

namespace tirenka {
namespace {

Eigen::VectorXcd pencilSolution(const CircuitPencil& p, double omega) {
    const Eigen::MatrixXcd a = p.g.cast<std::complex<double>>() + std::complex<double>(0, omega) * p.c.cast<std::complex<double>>();
    return a.partialPivLu().solve(p.input.cast<std::complex<double>>());
}

// Within rounding of the larger of the value and the system's largest unknown: a node at
// 0 V (a virtual ground) or far down a filter's slope keeps only absolute accuracy.
void expectSame(std::complex<double> pencil, const NodeResponse& solver, const Eigen::VectorXcd& all,
                const std::string& where) {
    const std::complex<double> s{solver.re, solver.im};
    const double scale = std::max(std::abs(s), 1e-3 * all.cwiseAbs().maxCoeff());
    EXPECT_LE(std::abs(pencil - s), 1e-9 * scale) << where << ": " << pencil << " vs " << s;
}

class CircuitPencilOfEveryReference : public testing::TestWithParam<test::ReferenceCircuit> {};

TEST_P(CircuitPencilOfEveryReference, SolvesAsTheSolverAtEveryNode) {
    const Netlist netlist = GetParam().netlist();
    CircuitPencil pencil;
    ASSERT_TRUE(buildPencil(netlist, pencil).solved());
    ComplexMatrix m;
    for (double omega : {3.0, 2e3, 7e5, 4e8}) {
        const Eigen::VectorXcd x = pencilSolution(pencil, omega);
        for (int node = 1; node <= netlist.nodeCount; ++node) {
            NodeResponse r;
            ASSERT_TRUE(solveQuantity(m, netlist, {PlotQuantity::voltage, node, 1}, omega, r).solved());
            expectSame(x(node - 1), r, x, std::string(GetParam().title) + " V(" + std::to_string(node) + ")");
            CircuitPencil driven;
            ASSERT_TRUE(buildPencil(testCurrentNetlist(netlist, node), driven).solved());
            if (!solveQuantity(m, netlist, {PlotQuantity::impedance, node, 1}, omega, r).solved()) continue;
            const Eigen::VectorXcd z = pencilSolution(driven, omega);
            expectSame(z(node - 1), r, z, std::string(GetParam().title) + " Z(" + std::to_string(node) + ")");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ReferenceCircuits, CircuitPencilOfEveryReference, testing::ValuesIn(test::referenceCircuits()),
                         [](const testing::TestParamInfo<test::ReferenceCircuit>& info) { return info.param.title; });

TEST(CircuitPencil, RefusesWhatTheSolverRefuses) {
    const Netlist trafo =
        test::NetlistBuilder().add("V1", {1, 0}, {1}).add("N1", {1, 0, 2, 0}, {1e-3, 4e-3, 2e-3}).add("R1", {2, 0}, {1}).netlist();
    CircuitPencil p;
    const AnalysisOutcome outcome = buildPencil(trafo, p);
    EXPECT_EQ(outcome.status, AnalysisStatus::invalidTransformer);
    EXPECT_EQ(outcome.elementName, "N1");
    const Netlist gyrator =
        test::NetlistBuilder().add("V1", {1, 0}, {1}).add("Y1", {1, 0, 2, 0}, {0}).add("R1", {2, 0}, {1}).netlist();
    EXPECT_EQ(buildPencil(gyrator, p).status, AnalysisStatus::invalidParameter);
}

}  // namespace
}  // namespace tirenka
