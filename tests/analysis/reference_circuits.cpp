// Circuits of every element kind, that the engine's results are checked on against
// ngspice, and the planned sweep against the search.
#include "analysis/test_circuits.h"

namespace tirenka::test {

// Builds the list once, on the first call, as a function-local static, and returns it by
// reference, so every caller sees the same circuits in the same order. Each entry pairs a title
// with a lambda that builds a fresh netlist on each call. The parameterised tests use the titles
// as test names, so they must stay unique and hold only letters, digits and underscores.
const std::vector<ReferenceCircuit>& referenceCircuits() {
    static const std::vector<ReferenceCircuit> circuits = {
    {"RcLadder",
     [] {
         // The sections are not buffered, so each one loads the one before it. Their time
         // constants are 1 ms, then 0.1 ms, then 0.1 ms again.
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("R1", {1, 2}, {1e3})
             .add("C1", {2, 0}, {1e-6})
             .add("R2", {2, 3}, {1e3})
             .add("C2", {3, 0}, {1e-7})
             .add("R3", {3, 4}, {1e4})
             .add("C3", {4, 0}, {1e-8})
             .netlist();
     }},
    {"ResonantRlc",
     [] {
         // The source is 2 V, not 1. L1 and C1 in series resonate near 1/sqrt(1e-3 · 1e-6) ≈ 31623
         // rad/s.
         return NetlistBuilder()
             .add("V1", {1, 0}, {2})
             .add("R1", {1, 2}, {50})
             .add("L1", {2, 3}, {1e-3})
             .add("C1", {3, 0}, {1e-6})
             .add("R2", {3, 0}, {1e3})
             .add("L2", {3, 4}, {1e-2})
             .add("R3", {4, 0}, {10})
             .netlist();
     }},
    {"CoupledTransformers",
     [] {
         // The values are {L1, L2, M}, as in the transformer closed form. N1 couples at 1.8e-3 /
         // sqrt(4e-6) = 0.9. N2 has a negative M and its second winding reversed, running from 0
         // to 4.
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("R1", {1, 2}, {50})
             .add("N1", {2, 0, 3, 0}, {1e-3, 4e-3, 1.8e-3})
             .add("R2", {3, 0}, {200})
             .add("C1", {3, 0}, {1e-9})
             .add("N2", {3, 0, 0, 4}, {2e-3, 1e-3, -0.5e-3})
             .add("R3", {4, 0}, {1e3})
             .netlist();
     }},
    {"TransformersWithoutACouplingCoefficient",
     [] {
         // N1's M of 2e-3 exceeds sqrt(L1 L2) = 1e-3. N2's first inductance is negative, and its
         // second winding floats between nodes 5 and 6.
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("R1", {1, 2}, {10})
             .add("N1", {2, 0, 3, 0}, {1e-3, 1e-3, 2e-3})
             .add("R2", {3, 0}, {100})
             .add("R3", {3, 4}, {100})
             .add("N2", {4, 0, 5, 6}, {-1e-3, 2e-3, 0.5e-3})
             .add("R4", {5, 6}, {50})
             .add("R5", {6, 0}, {20})
             .add("R6", {5, 0}, {330})
             .netlist();
     }},
    {"GyratorMakesAnInductor",
     [] {
         // Y1 ending in C1 acts as an inductor of C · Rg² = 1 H. Neither port of Y2 touches
         // ground. The source sits on node 3, which is numbered above node 1.
         return NetlistBuilder()
             .add("V1", {3, 0}, {1})
             .add("R1", {3, 1}, {100})
             .add("Y1", {1, 0, 2, 0}, {1e3})
             .add("C1", {2, 0}, {1e-6})
             .add("R2", {2, 0}, {1e5})
             .add("Y2", {1, 3, 4, 5}, {470})
             .add("R3", {4, 5}, {1e3})
             .add("R4", {5, 0}, {330})
             .add("R5", {4, 0}, {680})
             .netlist();
     }},
    {"FiniteOpAmps",
     [] {
         // A1 is an inverting stage of gain -R2/R1 = -10, and A2 follows node 3. Both take the
         // gain-bandwidth and output resistance {1e6, 75} of the integrator case.
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("R1", {1, 2}, {1e3})
             .add("R2", {2, 3}, {1e4})
             .add("A1", {2, 0, 3}, {1e6, 75})
             .add("R3", {3, 0}, {2e3})
             .add("A2", {4, 3, 4}, {3e6, 50})
             .add("R4", {4, 0}, {1e4})
             .netlist();
     }},
    {"IdealOpAmps",
     [] {
         // The Sallen-Key of the closed forms feeds A2, which has R4 in parallel with C3 as
         // feedback: a gain of -100 with a pole at 1/(R4 C3) = 10 rad/s.
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("R1", {1, 2}, {1e4})
             .add("R2", {2, 3}, {1e4})
             .add("C1", {3, 0}, {1e-8})
             .add("C2", {2, 4}, {2e-8})
             .add("A1", {4, 3, 4}, {1e6, 0})
             .add("R3", {4, 5}, {1e3})
             .add("C3", {5, 6}, {1e-6})
             .add("R4", {5, 6}, {1e5})
             .add("A2", {5, 0, 6}, {1e6, 0})
             .netlist();
     }},
    {"BipolarAmplifiers",
     [] {
         return NetlistBuilder()
             .add("V1", {1, 0}, {1e-3})
             .add("R1", {1, 2}, {1e3})
             .add("Q1", {3, 2, 4}, {100, 2.5e3, 2e-4, 2e-5})
             .add("R2", {3, 0}, {4.7e3})
             .add("R3", {4, 0}, {100})
             .add("C1", {4, 0}, {1e-5})
             .add("q2", {0, 3, 5}, {80, 1e3, 1e-4, 1e-5})
             .add("R4", {5, 0}, {1e3})
             .netlist();
     }},
    {"MosfetAmplifiers",
     [] {
         return NetlistBuilder()
             .add("V1", {1, 0}, {1})
             .add("M1", {2, 1, 0}, {5e-3, 2e-5})
             .add("R1", {2, 0}, {1e4})
             .add("C1", {2, 0}, {1e-9})
             .add("m2", {0, 2, 3}, {2e-3, 1e-5})
             .add("R2", {3, 0}, {1e3})
             .add("C2", {1, 3}, {1e-12})
             .netlist();
     }},
    {"ControlledSources",
     [] {
         // I1 is the only independent source. E2 senses nodes 3 and 1, and its output rides on
         // node 4, so neither of its sides touches ground.
         return NetlistBuilder()
             .add("I1", {0, 1}, {1e-3})
             .add("R1", {1, 0}, {1e3})
             .add("E1", {2, 0, 1, 0}, {5})
             .add("R2", {2, 3}, {1e3})
             .add("C1", {3, 0}, {1e-6})
             .add("G1", {0, 4, 3, 0}, {2e-3})
             .add("R3", {4, 0}, {500})
             .add("L1", {4, 0}, {1e-2})
             .add("E2", {5, 4, 3, 1}, {-0.5})
             .add("R4", {5, 0}, {100})
             .netlist();
     }},
};
    return circuits;
}

}  // namespace tirenka::test
