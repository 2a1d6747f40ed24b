// Whatever a parameter text holds, the analysis gives a defined answer: a finite
// response or a named failure, never a crash or a NaN passed off as a number.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/solver/solver.h"
#include "analysis/test_circuits.h"
#include "circuit/element_library.h"
#include "core/text_to_real.h"

namespace tirenka {
namespace {

using namespace tirenka::test;

// Texts that fail to parse, overflow, underflow, signed zero and extremes, fed to every parameter
// in turn.
const char* const parameterTexts[] = {"---", "", "abc", "1e400", "-1e400", "1e-400", "0",
                                      "-0", "1e9", "-1e9", "1e-12", "1E308", "1e-308"};
const double omegas[] = {0, 1e-300, 1, 6.283185307179586e10, 1e300};

// The component on nodes 1..k, each node loaded by 1 k to ground; node 1 fed from a
// 1 V source through 100 ohm on node 5.
Netlist componentInCircuit(ElementKind type, int param, const char* text) {
    const ElementType& t = elementType(type);
    NetEntry e;
    e.kind = *componentKind(t.kind);
    e.name = std::string(1, t.code);
    // Terminal k sits on node k, so up to four terminals land on the loaded nodes 1 to 4.
    for (int k = 1; k <= t.terminalCount; ++k) e.node[static_cast<size_t>(k - 1)] = static_cast<int16_t>(k);
    // Every parameter starts at its template default, and only the tested one is replaced below,
    // so a failure points at a single parameter.
    for (int k = 1; k <= t.paramCount; ++k)
        e.value[static_cast<size_t>(k - 1)] = textToReal(parseTemplateField(type, k).defaultText).value;
    e.value[static_cast<size_t>(param - 1)] = textToReal(text).value;

    NetlistBuilder b;
    // The source sits on node 5 and feeds node 1 through 100 ohm.
    b.add("V", {5, 0}, {1}).add("R", {5, 1}, {100});
    // All four nodes are loaded to ground, so a node the component leaves unused still has a path
    // to ground.
    for (int k = 1; k <= 4; ++k) b.add("R", {k, 0}, {1e3});
    Netlist n = b.netlist();
    // Appended last, so entries.back() is the component when a failure's element name is checked.
    n.entries.push_back(e);
    return n;
}

class ParameterRobustness : public testing::TestWithParam<ElementKind> {};

TEST_P(ParameterRobustness, EveryTextAndFrequencyGivesADefinedOutcome) {
    const ElementKind type = GetParam();
    // One matrix is reused across every solve.
    ComplexMatrix m;
    for (int param = 1; param <= elementType(type).paramCount; ++param) {
        for (const char* text : parameterTexts) {
            const Netlist n = componentInCircuit(type, param, text);
            for (double omega : omegas) {
                for (int node = 1; node <= n.nodeCount; ++node) {
                    // Starts at -1 so a failed solve can be checked to have left the response
                    // unwritten.
                    NodeResponse r{-1, -1, -1, -1};
                    const AnalysisOutcome outcome = solveAtFrequency(m, n, node, omega, r);
                    const std::string where = std::string(elementType(type).nameEn) + " p" +
                                              std::to_string(param) + "=\"" + text + "\" omega " +
                                              std::to_string(omega) + " node " + std::to_string(node);
                    if (outcome.solved()) {
                        EXPECT_TRUE(std::isfinite(r.module) && std::isfinite(r.phase)) << where;
                        // The phase must lie in (-180, 180].
                        EXPECT_TRUE(r.phase > -180 && r.phase <= 180) << where;
                    } else {
                        EXPECT_EQ(r.module, -1) << where << ": a failure leaves the response alone";
                        // Any failure other than a singular system must name the component, the
                        // only entry whose value varies.
                        if (!outcome.singularSystem()) {
                            EXPECT_EQ(outcome.elementName, n.entries.back().name) << where;
                        }
                    }
                }
            }
        }
    }
}

// Only kinds that isComponentType accepts are tested; the rest of ElementKinds is skipped.
std::vector<ElementKind> componentTypes() {
    std::vector<ElementKind> types;
    for (ElementKind type : ElementKinds)
        if (isComponentType(type)) types.push_back(type);
    return types;
}

INSTANTIATE_TEST_SUITE_P(ComponentTypes, ParameterRobustness, testing::ValuesIn(componentTypes()));

}  // namespace
}  // namespace tirenka
