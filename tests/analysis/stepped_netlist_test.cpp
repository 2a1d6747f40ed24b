// A stepped value changes the netlist alone; each step must give exactly what the
// circuit with that value typed in gives.
#include "analysis/stepped_netlist.h"

#include <gtest/gtest.h>

#include "analysis/analysis_setup.h"
#include "analysis/test_circuits.h"
#include "core/typed_value.h"

namespace tirenka {
namespace {

using namespace tirenka::test;

// A series RLC band-pass: V1 into R1, L1 and C1 in series, the output across R2.
void bandPass(Circuit& c, const std::string& r1 = "100") {
    // The stepped test keeps r1 at its default "100" for the base netlist, and each circuit it
    // compares against is rebuilt with the step's text in that place.
    place(c, VoltageSource, at(2, 2), at(2, 4), {"1", "AC"}, "V1");
    place(c, Ground, at(2, 1), at(2, 2));
    place(c, Resistor, at(2, 4), at(3, 4), {r1}, "R1");
    place(c, Inductor, at(3, 4), at(4, 4), {"0.01"}, "L1");
    place(c, Capacitor, at(4, 4), at(5, 4), {"1E-7"}, "C1");
    place(c, Resistor, at(5, 4), at(5, 2), {"1000"}, "R2");
    place(c, Ground, at(5, 1), at(5, 2));
}

// Each call gets a fresh ProgramState. value() throws when numbering yields no netlist, so a
// circuit that cannot be numbered fails the test instead of being compared.
Netlist netlistOf(Circuit& c) {
    ProgramState state;
    return numberedNetlist(c, state).value();
}

// Every double must be exactly equal: a stepped netlist has to solve to the very same numbers, not
// merely close ones. Presence is asserted first, so a result missing on one side stops before any
// dereference.
void expectSame(const LandmarkSearch& a, const LandmarkSearch& b) {
    ASSERT_EQ(a.landmarks.has_value(), b.landmarks.has_value());
    if (!a.landmarks) return;
    const Landmarks &x = *a.landmarks, &y = *b.landmarks;
    EXPECT_EQ(x.peak.frequency, y.peak.frequency);
    EXPECT_EQ(x.peak.module, y.peak.module);
    EXPECT_EQ(x.peak.phase, y.peak.phase);
    EXPECT_EQ(x.halfPower.low, y.halfPower.low);
    EXPECT_EQ(x.halfPower.high, y.halfPower.high);
    ASSERT_EQ(x.unityGain.size(), y.unityGain.size());
    for (std::size_t i = 0; i < x.unityGain.size(); ++i) EXPECT_EQ(x.unityGain[i].frequency, y.unityGain[i].frequency);
    // Phase crossovers are compared by count only, not by frequency.
    ASSERT_EQ(x.phaseCrossover.size(), y.phaseCrossover.size());
}

TEST(SteppedNetlist, EachStepsLandmarksAreThoseOfTheCircuitWithThatValue) {
    Settings settings;
    // The series resonance 1/√(LC), with L1 = 0.01 and C1 = 1e-7, is about 3.16e4 rad/s or 5.03e3
    // Hz. Either way it lies inside 100 to 1e5, so a peak and its half-power points exist.
    settings.initialFrequency = 100, settings.finalFrequency = 1e5, settings.analysisNode = 4;
    Circuit circuit;
    bandPass(circuit);
    const std::vector<const char*> typed{"10", "470", "2k2"};
    std::vector<double> values;
    for (const char* t : typed) values.push_back(readTypedNumber(t).value);
    // The netlist passed in still holds R1 = 100. One result comes back per value, in the order
    // the values are given.
    const std::vector<LandmarkSearch> stepped = steppedLandmarks(netlistOf(circuit), settings, "R1", values);
    ASSERT_EQ(stepped.size(), typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        SCOPED_TRACE(typed[i]);
        Circuit edited;
        // The edited circuit carries the typed text in the form readTypedValue gives it for a
        // parameter field.
        bandPass(edited, readTypedValue(typed[i], ParamTextMax).text);
        SweepSolver solver;
        expectSame(stepped[i], findLandmarks(solver, netlistOf(edited), settings));
    }
    // A larger series resistance widens the band: the steps differ as they should.
    EXPECT_LT(*stepped[0].landmarks->halfPower.bandwidth, *stepped[2].landmarks->halfPower.bandwidth);
}

TEST(SteppedNetlist, OnlyTheNamedComponentsFirstValueChanges) {
    Circuit circuit;
    bandPass(circuit);
    const Netlist netlist = netlistOf(circuit);
    const std::optional<Netlist> stepped = netlistWithValue(netlist, "R1", 47);
    ASSERT_TRUE(stepped);
    ASSERT_EQ(stepped->entries.size(), netlist.entries.size());
    int changed = 0;
    for (std::size_t i = 0; i < netlist.entries.size(); ++i) {
        const NetEntry &a = netlist.entries[i], &b = stepped->entries[i];
        EXPECT_EQ(a.node, b.node);
        // Whole value arrays are compared, so only R1's entry may differ, and its first value must
        // be the one set.
        if (a.value != b.value) {
            ++changed;
            EXPECT_EQ(b.name, "R1");
            EXPECT_EQ(b.value[0], 47);
        }
    }
    EXPECT_EQ(changed, 1);
    // An unknown component name gives no netlist.
    EXPECT_FALSE(netlistWithValue(netlist, "R7", 47));
}

}  // namespace
}  // namespace tirenka
