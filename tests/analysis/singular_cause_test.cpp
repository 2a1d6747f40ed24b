// The cause of a singular system, as the connections show it: what is named, what is
// left to the plain "Singular system", and that every cause named is a real one.
#include "analysis/singular_cause.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <random>
#include <vector>

#include "analysis/element_stamps.h"
#include "analysis/solver/solver.h"
#include "analysis/test_circuits.h"
#include "circuit/element_library.h"

namespace tirenka {
namespace {

using namespace tirenka::test;
using enum AnalysisStatus;

struct CauseCase {
    const char* title;
    Netlist (*netlist)();
    AnalysisStatus status;
    const char* element;
};

void PrintTo(const CauseCase& c, std::ostream* os) { *os << c.title; }

class SingularCauses : public testing::TestWithParam<CauseCase> {};

// Found directly, and by a solve that meets the singular system at any frequency.
TEST_P(SingularCauses, AreNamedWithTheElementToMend) {
    const CauseCase& c = GetParam();
    const Netlist netlist = c.netlist();
    const AnalysisOutcome cause = singularCause(netlist);
    EXPECT_EQ(cause.status, c.status);
    EXPECT_EQ(cause.elementName, c.element);
    for (double omega : {1e-3, 1.0, 1e6}) {
        ComplexMatrix m;
        NodeResponse r;
        const AnalysisOutcome solved = solveAtFrequency(m, netlist, 1, omega, r);
        EXPECT_EQ(solved.status, c.status) << "omega " << omega;
        EXPECT_EQ(solved.elementName, c.element) << "omega " << omega;
    }
}

// Node 1 carries a 1 V source to ground and a load, unless a case says otherwise.
const CauseCase causeCases[] = {
    {"NoGroundAnywhere", [] { return NetlistBuilder().add("V1", {1, 2}, {1}).add("R1", {1, 2}, {1}).netlist(); },
     noGround, ""},
    {"GroundTouchedOnlyByACurrentSourceIsStillAGround",
     [] { return NetlistBuilder().add("R1", {1, 2}, {1}).add("I1", {0, 1}, {1}).netlist(); }, floatingNode, "R1"},
    {"ResistorsApartFromTheRest",
     [] {
         return NetlistBuilder().add("V1", {1, 0}, {1}).add("R1", {1, 0}, {1}).add("R2", {2, 3}, {1}).netlist();
     },
     floatingNode, "R2"},
    {"NodeFedByACurrentSourceAlone",
     [] { return NetlistBuilder().add("R1", {1, 0}, {1}).add("I1", {0, 2}, {1}).add("V1", {1, 0}, {1}).netlist(); },
     floatingNode, "I1"},
    {"ZeroCapacitorIsOpen",
     [] {
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("C1", {1, 2}, {0})
             .add("R2", {2, 3}, {1})
             .netlist();
     },
     floatingNode, "C1"},
    {"MosfetGateOnItsOwn",
     [] {
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("R1", {1, 3}, {1})
             .add(ComponentKind::NMosfet, "M1", {3, 2, 0}, {1e-3, 1e-5})
             .netlist();
     },
     floatingNode, "M1"},
    {"UnloadedOpAmpOutput",
     [] {
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("R1", {2, 0}, {1})
             .add("A1", {1, 2, 3}, {1e6, 0})
             .netlist();
     },
     floatingNode, "A1"},
    {"TransformerWindingWithoutGround",
     [] {
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("N1", {1, 0, 2, 3}, {1, 1, 0.5})
             .add("R1", {2, 3}, {1})
             .netlist();
     },
     floatingNode, "N1"},
    {"GyratorPortWithoutGround",
     [] {
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("Y1", {1, 0, 2, 3}, {1})
             .add("R1", {2, 3}, {1})
             .netlist();
     },
     floatingNode, "Y1"},
    {"ControlledCurrentIntoNothing",
     [] {
         return NetlistBuilder().add("V1", {1, 0}, {1}).add("G1", {2, 0, 1, 0}, {1e-3}).netlist();
     },
     floatingNode, "G1"},
    {"SourceShortedByAWire", [] { return NetlistBuilder().add("R1", {1, 0}, {1}).add("V1", {1, 1}, {1}).netlist(); },
     shortedSource, "V1"},
    {"SourceWithBothEndsOnGround",
     [] { return NetlistBuilder().add("R1", {1, 0}, {1}).add("I1", {0, 1}, {1}).add("V1", {0, 0}, {1}).netlist(); },
     shortedSource, "V1"},
    {"OpAmpOutputOnGround",
     [] {
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("R1", {1, 2}, {1})
             .add("R2", {2, 0}, {1})
             .add("A1", {1, 2, 0}, {1e6, 0})
             .netlist();
     },
     shortedSource, "A1"},
    {"TwoSourcesInParallel",
     [] { return NetlistBuilder().add("V1", {1, 0}, {1}).add("V2", {1, 0}, {2}).netlist(); }, sourceLoop, "V2"},
    {"LoopThroughThreeSources",
     [] {
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("V2", {2, 1}, {1})
             .add("R1", {2, 0}, {1})
             .add("V3", {2, 0}, {1})
             .netlist();
     },
     sourceLoop, "V3"},
    {"ControlledVoltageSourceAcrossASource",
     [] {
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("R1", {2, 0}, {1})
             .add("E1", {1, 0, 2, 0}, {2})
             .netlist();
     },
     sourceLoop, "E1"},
    {"OpAmpOutputOnASourcesNode",
     [] {
         return NetlistBuilder()
             .add("R1", {2, 0}, {1})
             .add("R2", {3, 0}, {1})
             .add("V1", {1, 0}, {1})
             .add("A1", {2, 3, 1}, {1e6, 0})
             .netlist();
     },
     sourceLoop, "A1"},
    {"AFloatingPartIsNamedBeforeALoop",
     [] {
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("V2", {1, 0}, {1})
             .add("R1", {2, 3}, {1})
             .netlist();
     },
     floatingNode, "R1"},
    // No cause in the connections: both inputs on one node leave the op-amp's own
    // equation empty.
    {"OpAmpInputsOnOneNode",
     [] {
         return NetlistBuilder()
             .add("R1", {1, 2}, {1})
             .add("R2", {2, 0}, {1})
             .add("A1", {2, 2, 1}, {1e6, 0})
             .add("I1", {0, 2}, {1})
             .netlist();
     },
     singularSystem, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, SingularCauses, testing::ValuesIn(causeCases),
                         [](const auto& info) { return std::string(info.param.title); });

// The system of a current source into L and C in parallel is singular where their
// admittances cancel (100 rad/s) and nowhere else: no cause lies in the connections.
TEST(SingularCause, AResonanceIsAPlainSingularSystemAtItsOwnFrequency) {
    NetlistBuilder b;
    b.add("I1", {0, 1}, {1}).add("L1", {1, 0}, {0.01}).add("C1", {1, 0}, {0.01});
    EXPECT_EQ(singularCause(b.netlist()).status, singularSystem);
    ComplexMatrix m;
    NodeResponse r;
    EXPECT_EQ(solveAtFrequency(m, b.netlist(), 1, 100, r).status, singularSystem);
    EXPECT_EQ(solveAtFrequency(m, b.netlist(), 1, 200, r).status, solved);
}

// Rank by complete pivoting, with a tolerance relative to the largest entry: exact
// dependence leaves pivots at rounding level, far below it.
int numericRank(const ComplexMatrix& m) {
    const auto n = static_cast<size_t>(m.unknownCount());
    std::vector<std::vector<std::complex<double>>> a(n, std::vector<std::complex<double>>(n));
    double largest = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            const Complex& c = m.at(static_cast<int>(i) + 1, static_cast<int>(j) + 1);
            a[i][j] = {c.re, c.im};
            largest = std::max(largest, std::abs(a[i][j]));
        }
    std::vector<bool> rowUsed(n), columnUsed(n);
    for (int rank = 0;; ++rank) {
        double best = largest * 1e-9;
        size_t pr = n, pc = n;
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j)
                if (!rowUsed[i] && !columnUsed[j] && std::abs(a[i][j]) > best) {
                    best = std::abs(a[i][j]);
                    pr = i, pc = j;
                }
        if (pr == n) return rank;
        rowUsed[pr] = columnUsed[pc] = true;
        for (size_t i = 0; i < n; ++i) {
            if (rowUsed[i]) continue;
            const std::complex<double> f = a[i][pc] / a[pr][pc];
            for (size_t j = 0; j < n; ++j) a[i][j] -= f * a[pr][j];
        }
    }
}

// Small netlists of every component kind on up to 4 nodes and ground, values 0 or a few
// ohms, siemens, henries...: wherever a cause is named, the system is singular at
// every frequency tried. A terminal is on ground one time in six, so that circuits
// without ground come up often enough.
TEST(SingularCause, EveryCauseNamedMakesTheSystemSingular) {
    // The rank test tells a system that solves from one that does not.
    ComplexMatrix divider, parallel;
    NetlistBuilder dividerNetlist, parallelNetlist;
    dividerNetlist.add("V1", {1, 0}, {1}).add("R1", {1, 2}, {1}).add("R2", {2, 0}, {3});
    parallelNetlist.add("V1", {1, 0}, {1}).add("V2", {1, 0}, {1});
    ASSERT_TRUE(assembleMatrix(dividerNetlist.netlist(), 5.0, divider).solved());
    ASSERT_TRUE(assembleMatrix(parallelNetlist.netlist(), 5.0, parallel).solved());
    ASSERT_EQ(numericRank(divider), 3);
    ASSERT_EQ(numericRank(parallel), 2);

    std::mt19937 random(20240611);
    const std::vector<double> values{0, 0.5, 1, 2, 3};
    std::vector<ElementKind> kinds;
    for (ElementKind type : ElementKinds)
        if (isComponentType(type)) kinds.push_back(type);
    std::map<AnalysisStatus, int> named;
    for (int trial = 0; trial < 4000; ++trial) {
        Netlist netlist;
        const int entries = 1 + static_cast<int>(random() % 6);
        const unsigned nodes = 1 + random() % 4;
        for (int k = 0; k < entries; ++k) {
            const ElementType& type = elementType(kinds[random() % kinds.size()]);
            NetEntry e;
            e.kind = *componentKind(type.kind);
            e.name = std::string(1, type.code) + std::to_string(k + 1);
            for (size_t t = 0; t < type.terminalCount; ++t) {
                const int node = random() % 6 == 0 ? 0 : 1 + static_cast<int>(random() % nodes);
                e.node[t] = node == 0 ? GroundNode : static_cast<int16_t>(node);
                netlist.nodeCount = std::max(netlist.nodeCount, node);
            }
            for (size_t p = 0; p < type.paramCount; ++p) e.value[p] = values[random() % values.size()];
            netlist.entries.push_back(e);
        }
        const AnalysisOutcome cause = singularCause(netlist);
        if (cause.singularSystem()) continue;
        ASSERT_TRUE(cause.singularMatrix());
        bool assembled = false;
        for (double omega : {0.7, 5.0, 3e4}) {
            ComplexMatrix m;
            if (!assembleMatrix(netlist, omega, m).solved()) continue;  // an invalid element
            assembled = true;
            ASSERT_LT(numericRank(m), m.unknownCount()) << "trial " << trial << ": " << cause.elementName;
        }
        if (assembled) ++named[cause.status];
    }
    for (AnalysisStatus status : {noGround, floatingNode, sourceLoop, shortedSource})
        EXPECT_GT(named[status], 20) << static_cast<int>(status);
}

}  // namespace
}  // namespace tirenka
