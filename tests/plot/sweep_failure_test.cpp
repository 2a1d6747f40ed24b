// What the sweep does with circuits and settings it cannot plot, and with responses far
// outside the graph.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis_views/analysis_command.h"
#include "core/codepage860.h"
#include "plot/plot_colours.h"
#include "plot/plot_layout.h"
#include "support/ui/dialog_driver.h"
#include "support/ui/plot_fixture.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using test::at;
using test::countInColumn;
using test::countInRow;
using test::ground;
using test::place;
using test::rcLowPass;
using test::Rig;
using test::snapshot;
using test::validColumns;

void plot(Rig& rig) { analysisCommand(rig.ctx, true); }

// The line of the message box shown last.
std::string lastMessage(const Rig& rig) { return rig.ctx.gfx.dialogs.item(1).text; }

// The one message box of a sweep, whenever it comes.
void answerOneMessage(Rig& rig) { test::dismissMessage(rig); }

// A sweep that cannot start leaves the screen as it was and the editor on, with no
// results; `message` is the one message box it shows, with its beep ("": none).
void expectRefusedSweep(Rig& rig, const std::string& message) {
    test::paintPattern(rig.screen);
    const auto before = snapshot(rig.screen);
    if (!message.empty()) answerOneMessage(rig);
    plot(rig);
    EXPECT_EQ(rig.backend.beeps(), message.empty() ? 0 : 1);
    if (!message.empty()) {
        EXPECT_EQ(lastMessage(rig), message);
    }
    EXPECT_TRUE(snapshot(rig.screen) == before);
    EXPECT_TRUE(rig.ctx.state.editorMode);
    EXPECT_FALSE(rig.ctx.state.resultsValid);
}

TEST(SweepRefusal, AnEmptyCircuitDrawsNothing) {
    Rig rig;
    expectRefusedSweep(rig, "");
}

TEST(SweepRefusal, RangesThatCannotBePlottedAreRefusedWithInvalidData) {
    struct Case {
        const char* name;
        std::function<void(Settings&)> set;
    } cases[] = {
        {"F1 = F2", [](Settings& s) { s.initialFrequency = s.finalFrequency = 1e3; }},
        {"F1 > F2", [](Settings& s) { s.initialFrequency = 2e3, s.finalFrequency = 1e3; }},
        {"F1 = 0 on a logarithmic axis", [](Settings& s) { s.initialFrequency = 0; }},
        {"F1 < 0 on a logarithmic axis", [](Settings& s) { s.initialFrequency = -1; }},
        {"A-MIN = A-MAX", [](Settings& s) { s.lowerGain = s.upperGain = 10; }},
        {"A-MIN > A-MAX", [](Settings& s) { s.lowerGain = 20, s.upperGain = 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rcLowPass(rig.ctx);
        c.set(rig.ctx.settings);
        expectRefusedSweep(rig, "Invalid data");
    }
}

TEST(SweepRefusal, FZeroOnALinearAxisIsPlotted) {
    Rig rig;
    rcLowPass(rig.ctx);
    rig.ctx.settings.frequencyAxis = AxisScale::linear;
    rig.ctx.settings.initialFrequency = 0;
    rig.ctx.settings.finalFrequency = 550;
    plot(rig);
    EXPECT_EQ(rig.backend.beeps(), 0);
    EXPECT_EQ(rig.ctx.plot.columns[65].module, 1);  // the capacitor is open at 0 Hz
    EXPECT_EQ(rig.ctx.plot.columns[75].frequency, 10);
}

TEST(SweepRefusal, TooManyNodesDrawsNothing) {
    Rig rig;
    test::resistorChain(rig.ctx, 38);  // 39 nodes
    expectRefusedSweep(rig, "Too many nodes");
    EXPECT_TRUE(rig.ctx.state.tooManyNodes);
}

TEST(SweepRefusal, TheTooManyNodesFlagOfAnOlderCircuitDoesNotStopThePlot) {
    Rig rig;
    test::resistorChain(rig.ctx, 38);
    answerOneMessage(rig);
    plot(rig);
    ASSERT_TRUE(rig.ctx.state.tooManyNodes);
    // The user deletes the last resistor of the chain: 38 nodes are fine.
    Circuit& circuit = rig.ctx.circuit;
    for (int i = 1; i <= circuit.elementCount(); ++i)
        if (circuit.element(i).terminals[1] == at(39, 5)) circuit.remove(i);
    rig.ctx.state.nodesNumbered = false;
    rig.ctx.settings.analysisNode = 38;
    plot(rig);
    EXPECT_EQ(rig.backend.beeps(), 1);
    EXPECT_FALSE(rig.ctx.state.tooManyNodes);
    EXPECT_EQ(rig.ctx.circuit.nodeCount, 38);
    EXPECT_EQ(validColumns(rig.ctx).size(), 56u);
}

TEST(SweepRefusal, AnAnalysisNodeBeyondTheNodesGoesBackTo1WithItsNotice) {
    Rig rig;
    rcLowPass(rig.ctx);
    rig.ctx.settings.analysisNode = 3;  // the circuit has 2 nodes
    answerOneMessage(rig);
    plot(rig);
    EXPECT_EQ(rig.backend.beeps(), 1);
    EXPECT_EQ(lastMessage(rig), "Nodes changed");
    EXPECT_EQ(rig.ctx.settings.analysisNode, 1);
    EXPECT_EQ(rig.ctx.plot.columns[615].module, 1);  // node 1 is the source's
}

// A current source into an inductor and a capacitor in parallel: at 100 rad/s their
// admittances cancel exactly and the node has no equation left.
void resonantTank(Context& ctx) {
    place(ctx.circuit, test::CurrentSource, {at(2, 3), at(2, 5)}, {"1", "AC"}, "I1");
    place(ctx.circuit, test::Inductor, {at(2, 5), at(4, 3)}, {"0.01"}, "L1");
    place(ctx.circuit, test::Capacitor, {at(2, 5), at(6, 3)}, {"0.01"}, "C1");
    for (int column : {2, 4, 6}) ground(ctx.circuit, at(column, 3));
    Settings& s = ctx.settings;
    s.frequencyUnit = FrequencyUnit::radiansPerSecond;
    s.frequencyAxis = AxisScale::linear;
    s.initialFrequency = 1;
    s.finalFrequency = 551;  // column x is x - 64 rad/s
    s.resolution = 33;       // 65, 98, 131, then 164: 100 rad/s
}

TEST(SweepFailure, ASingularPointStopsTheSweepAfterItsMessage) {
    Rig rig;
    resonantTank(rig.ctx);
    answerOneMessage(rig);  // after the polls of columns 98 and 131
    plot(rig);
    EXPECT_EQ(rig.backend.beeps(), 1);
    EXPECT_EQ(lastMessage(rig), "Singular system");
    EXPECT_TRUE(rig.ctx.state.singularSystem);
    EXPECT_EQ(validColumns(rig.ctx), (std::vector<int>{65, 98, 131}));
    EXPECT_EQ(rig.ctx.plot.columns[164].frequency, 100);
    EXPECT_FALSE(rig.ctx.state.editorMode);  // the axes and the curve so far stay
    EXPECT_GT(countInColumn(rig.screen, 120, 17, 167, plotColour::Curve), 0);
    EXPECT_EQ(countInColumn(rig.screen, 140, 0, 437, plotColour::Curve), 0);
    EXPECT_EQ(countInColumn(rig.screen, 30, 186, 437, plotColour::Mark), 0);  // no marks
    EXPECT_FALSE(rig.ctx.plot.sweepComplete);

    // Drawing again solves again, and says so again, rather than reading a point that
    // was never computed.
    answerOneMessage(rig);
    plot(rig);
    EXPECT_EQ(rig.backend.beeps(), 2);
    EXPECT_FALSE(rig.ctx.plot.columns[164].valid);
}

// Port 1 across the capacitor, port 2 from a node of its own to ground.
const std::vector<GridPos> twoPorts{at(4, 5), at(4, 3), at(6, 5), at(6, 3)};

TEST(SweepFailure, InvalidElementsStopTheSweepAtTheFirstPointAfterTheirMessage) {
    struct Case {
        const char* name;
        std::function<void(Context&)> add;
        std::string message;
    } cases[] = {
        {"transformer with M x M = L1 x L2",
         [](Context& c) { place(c.circuit, test::Transformer, twoPorts, {"1", "1", "1"}, "N1"); },
         "Invalid Trafo : N1"},
        {"gyrator with Rg = 0", [](Context& c) { place(c.circuit, test::Gyrator, twoPorts, {"0"}, "Y1"); },
         "Invalid parameter : Y1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rcLowPass(rig.ctx);
        c.add(rig.ctx);
        ground(rig.ctx.circuit, at(6, 3));
        answerOneMessage(rig);
        plot(rig);
        EXPECT_EQ(rig.backend.beeps(), 1);
        EXPECT_EQ(lastMessage(rig), c.message);
        EXPECT_TRUE(validColumns(rig.ctx).empty());
        EXPECT_FALSE(rig.ctx.state.editorMode);
        for (int x = 65; x <= 615; ++x) ASSERT_EQ(countInColumn(rig.screen, x, 0, 437, plotColour::Curve), 0) << x;
    }
}

// Circuits that no frequency can solve: the sweep stops at its first point with the
// message that says why, in the user's language, and draws no curve.
TEST(SweepFailure, CircuitsThatNoFrequencySolvesStopAtTheFirstPointWithTheirCause) {
    struct Case {
        const char* name;
        std::function<void(Context&)> build;
        Language language;
        std::string message;  // UTF-8
        bool singular;        // the elimination was reached and failed
    } cases[] = {
        {"no source",
         [](Context& c) {
             place(c.circuit, test::Resistor, {at(2, 5), at(2, 3)}, {"1"}, "R1");
             ground(c.circuit, at(2, 3));
         },
         Language::English, "No source", false},
        {"no source, in Portuguese",
         [](Context& c) {
             place(c.circuit, test::Resistor, {at(2, 5), at(2, 3)}, {"1"}, "R1");
             ground(c.circuit, at(2, 3));
         },
         Language::Portuguese, "Sem fonte", false},
        {"no ground",
         [](Context& c) {
             place(c.circuit, test::VoltageSource, {at(2, 5), at(2, 3)}, {"1", "AC"}, "V1");
             place(c.circuit, test::Resistor, {at(2, 5), at(2, 3)}, {"1"}, "R1");
             c.settings.analysisNode = 1;
         },
         Language::Portuguese, "Sem terra", true},
        {"a resistor on nodes of its own",
         [](Context& c) {
             rcLowPass(c);
             place(c.circuit, test::Resistor, {at(8, 5), at(8, 3)}, {"1"}, "R2");
         },
         Language::Portuguese, "Nó flutuante : R2", true},
        {"a wire across the source",
         [](Context& c) {
             rcLowPass(c);
             place(c.circuit, test::Wire, {at(2, 5), at(2, 3)}, {});
             c.settings.analysisNode = 1;
         },
         Language::English, "Shorted source : V1", true},
        {"a controlled source across the source",
         [](Context& c) {
             rcLowPass(c);
             place(c.circuit, test::Vcvs, {at(2, 5), at(2, 3), at(4, 5), at(4, 3)}, {"2"}, "E1");
         },
         Language::English, "Source loop : E1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.ctx.settings.language = c.language;
        c.build(rig.ctx);
        answerOneMessage(rig);
        plot(rig);
        EXPECT_EQ(rig.backend.beeps(), 1);
        EXPECT_EQ(lastMessage(rig), utf8ToCp860(c.message));
        EXPECT_EQ(rig.ctx.state.singularSystem, c.singular);
        EXPECT_TRUE(validColumns(rig.ctx).empty());
        EXPECT_FALSE(rig.ctx.plot.sweepComplete);
        for (int x = 65; x <= 615; ++x) ASSERT_EQ(countInColumn(rig.screen, x, 0, 437, plotColour::Curve), 0) << x;
    }
}

// A source of 1 V into a controlled source of gain A, whose output drives a resistor:
// the analysis node (1) is the output.
void amplifier(Context& ctx, const std::string& gain) {
    place(ctx.circuit, test::Resistor, {at(6, 5), at(6, 3)}, {"1e3"}, "R1");
    place(ctx.circuit, test::VoltageSource, {at(2, 5), at(2, 3)}, {"1", "AC"}, "V1");
    place(ctx.circuit, test::Vcvs, {at(6, 5), at(6, 3), at(2, 5), at(2, 3)}, {gain}, "E1");
    for (int column : {2, 6}) ground(ctx.circuit, at(column, 3));
    ctx.settings.analysisNode = 1;
}

TEST(SweepExtremes, AnInvertedOutputPlotsItsPhaseAtPlus180) {
    Rig rig;
    amplifier(rig.ctx, "-1");
    plot(rig);
    EXPECT_EQ(rig.ctx.plot.columns[305].phase, 180);
    EXPECT_EQ(countInRow(rig.screen, 17, 65, 615, plotColour::Curve), 551);
    EXPECT_EQ(countInRow(rig.screen, 305, 65, 615, plotColour::Curve), 551);  // 0 dB
}

TEST(SweepExtremes, AZeroModulePlotsAtTheSmallFixedDecibelValue) {
    Rig rig;
    amplifier(rig.ctx, "0");
    plot(rig);
    EXPECT_EQ(rig.ctx.plot.columns[305].module, 0);
    EXPECT_EQ(countInRow(rig.screen, 305, 65, 615, plotColour::Curve), 551);  // 1.05e-6 dB is on row 305
    EXPECT_EQ(countInRow(rig.screen, 92, 65, 615, plotColour::Curve), 551);   // phase 0
}

TEST(SweepExtremes, ModulesFarAboveTheRangeDrawNoGainSegment) {
    for (ModuleUnit unit : {ModuleUnit::decibel, ModuleUnit::volt}) {
        Rig rig;
        amplifier(rig.ctx, "1e30");
        rig.ctx.settings.moduleUnit = unit;
        plot(rig);
        EXPECT_TRUE(rig.ctx.plot.sweepComplete);
        for (int x = 65; x <= 615; ++x) ASSERT_EQ(countInColumn(rig.screen, x, 186, 437, plotColour::Curve), 0) << x;
        EXPECT_EQ(countInRow(rig.screen, 92, 65, 615, plotColour::Curve), 551);
    }
}

}  // namespace
}  // namespace tirenka
