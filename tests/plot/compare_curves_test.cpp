// Held curves and a stepped value's curves: each is the plot of its own circuit, kept or
// solved on the plot's columns as the live curve's table is, and drawn in its colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/decibels.h"
#include "analysis_views/analysis_command.h"
#include "circuit/element_library.h"
#include "plot/analyse_point.h"
#include "plot/held_curves.h"
#include "plot/plot_colours.h"
#include "plot/plot_keys.h"
#include "plot/plot_layout.h"
#include "plot/plot_legend.h"
#include "shell/control_bindings.h"
#include "support/ui/plot_fixture.h"

namespace tirenka {
namespace {

using test::rcLowPass;
using test::Rig;
using test::setValue;

// The table of the low-pass plotted with R1 at that value, for the settings given.
SweepColumns plottedWith(const std::string& r1, const Settings& settings) {
    Rig rig;
    rcLowPass(rig.ctx, r1);
    rig.ctx.settings = settings;
    analysisCommand(rig.ctx, true);
    return rig.ctx.plot.columns;
}

void expectSameColumns(const SweepColumns& a, const SweepColumns& b, const Settings& settings) {
    for (int x : plotSweepColumns(settings)) {
        ASSERT_TRUE(a[x].valid && b[x].valid) << x;
        EXPECT_EQ(a[x].angular, b[x].angular) << x;
        EXPECT_EQ(a[x].module, b[x].module) << x;
        EXPECT_EQ(a[x].phase, b[x].phase) << x;
    }
}

// Rows of the gain graph where the colour stands in column x.
std::vector<int> gainRows(const Rig& rig, int x, int colour) {
    const PlotLayout l = PlotLayout::forPhaseShown(rig.ctx.settings.showPhase);
    return test::rowsInColumn(rig.screen, x, l.gainTop, l.gainBottom, colour);
}

int gainRowOf(const Settings& s, double module) {
    const PlotLayout l = PlotLayout::forPhaseShown(s.showPhase);
    return GainMapping::of(l, s.upperGain, s.lowerGain).row(plottedGain(module, s.moduleUnit), l.gainTop, l.gainBottom);
}

// Held at R1 1 kOhm (corner 159 Hz), live at 10 kOhm (15.9 Hz); gains from +20 to -40 dB,
// 10 V to 10 mV, so that both curves stand inside the graph in either unit.
struct HeldRig : Rig {
    HeldRig() {
        rcLowPass(ctx);
        ctx.settings.upperGain = 20, ctx.settings.lowerGain = -40;
        analysisCommand(ctx, true);
        EXPECT_TRUE(holdCurve(ctx));
        setValue(ctx, "R1", "10000");
        analysisCommand(ctx, true);
    }
    const OverlayCurve& held() const { return ctx.plot.compare.held.front().curve; }
};

TEST(HeldCurves, AreThePlotOfTheCircuitHeldDrawnUnderTheLiveOne) {
    HeldRig rig;
    expectSameColumns(rig.held().columns, plottedWith("1e3", rig.ctx.settings), rig.ctx.settings);
    const int x = 305;  // 1 kHz: the held curve (corner 159 Hz) lies above the live one (15.9 Hz)
    EXPECT_EQ(gainRows(rig, x, plotColour::Held[0]), std::vector<int>{gainRowOf(rig.ctx.settings, rig.held().columns[x].module)});
    EXPECT_FALSE(gainRows(rig, x, plotColour::Curve).empty());
}

TEST(HeldCurves, FollowAChangeOfUnitsFromTheirPointsAndAChangeOfRangeBySolving) {
    HeldRig rig;
    const long solvedBefore = rig.held().solver.counts().planned + rig.held().solver.counts().searched;
    controlBinding(Control::Volt).press(rig.ctx);
    ASSERT_EQ(rig.ctx.settings.moduleUnit, ModuleUnit::volt);
    const long solvedAfter = rig.held().solver.counts().planned + rig.held().solver.counts().searched;
    EXPECT_EQ(solvedAfter, solvedBefore);  // drawn from the points kept
    for (int x : {205, 255, 305}) {  // where the live curve lies lower
        SCOPED_TRACE(x);
        EXPECT_EQ(gainRows(rig, x, plotColour::Held[0]),
                  std::vector<int>{gainRowOf(rig.ctx.settings, rig.held().columns[x].module)});
    }
    // A narrower range puts other frequencies on the columns: those are solved from the
    // circuit held, not the live one.
    rig.ctx.settings.initialFrequency = 10, rig.ctx.settings.finalFrequency = 1e4;
    rig.ctx.state.resultsValid = false;
    analysisCommand(rig.ctx, true);
    expectSameColumns(rig.held().columns, plottedWith("1e3", rig.ctx.settings), rig.ctx.settings);
}

TEST(HeldCurves, AtMostThreeOverAPlotOfTheCircuitAsItIs) {
    Rig rig;
    rcLowPass(rig.ctx);
    EXPECT_FALSE(holdCurve(rig.ctx));  // in the editor
    analysisCommand(rig.ctx, true);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(runPlotKey(rig.ctx, i == 1 ? 'H' : plotKey::Hold));
    EXPECT_EQ(rig.ctx.plot.compare.held.size(), 3u);
    EXPECT_EQ(rig.backend.beeps(), 0);
    EXPECT_TRUE(runPlotKey(rig.ctx, plotKey::Hold));
    EXPECT_EQ(rig.backend.beeps(), 1);
    rig.ctx.plot.compare.held.pop_back();
    setValue(rig.ctx, "R1", "2");  // the plot no longer shows the circuit
    EXPECT_FALSE(holdCurve(rig.ctx));
    EXPECT_TRUE(runPlotKey(rig.ctx, plotKey::Clear));
    EXPECT_TRUE(rig.ctx.plot.compare.held.empty());
    EXPECT_TRUE(runPlotKey(rig.ctx, plotKey::Clear));
    EXPECT_EQ(rig.backend.beeps(), 2);  // nothing left to clear
    EXPECT_FALSE(runPlotKey(rig.ctx, 'x'));
}

TEST(HeldCurves, TheLegendNamesTheOneValueThatDiffersOrGivesTheNumber) {
    const auto element = [](ElementKind kind, const std::string& name, std::vector<std::string> params) {
        Element e = newElement(kind);
        e.name = name;
        for (std::size_t k = 0; k < params.size(); ++k) e.params[k] = params[k];
        return e;
    };
    const std::vector<Element> live{element(ElementKind::Resistor, "R2", {"4700"}),
                                    element(ElementKind::OpAmp, "A1", {"1e6", "75"})};
    const struct {
        std::vector<Element> held;
        const char* label;
    } cases[] = {
        {{element(ElementKind::Resistor, "R2", {"1000"}), live[1]}, "R2=1k"},
        {{element(ElementKind::Resistor, "R2", {"2.2E-9"}), live[1]}, "R2=2.2n"},
        {{live[0], element(ElementKind::OpAmp, "A1", {"1e6", "0"})}, "A1.Rout=0"},
        {{element(ElementKind::Resistor, "R2", {"1000"}), element(ElementKind::OpAmp, "A1", {"1e5", "75"})}, "2"},
        {live, "2"},
        {{live[0]}, "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(heldCurveLabel(c.held, live, 2), c.label);
}

struct SteppedRig : Rig {
    explicit SteppedRig(std::vector<const char*> values) {
        rcLowPass(ctx);
        SteppedValue step{"", "R1", {}};
        for (const char* v : values) step.values.push_back(readTypedValue(v, ParamTextMax));
        ctx.plot.compare.step = step;
        analysisCommand(ctx, true);
    }
};

TEST(SteppedCurves, EachIsThePlotOfTheCircuitWithItsValueInItsColour) {
    SteppedRig rig({"100", "1k", "10k"});
    const std::vector<OverlayCurve>& steps = rig.ctx.plot.compare.steps;
    ASSERT_EQ(steps.size(), 3u);
    const std::vector<const char*> typed{"100", "1000", "10000"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(typed[i]);
        expectSameColumns(steps[i].columns, plottedWith(typed[i], rig.ctx.settings), rig.ctx.settings);
        const int x = 405;
        EXPECT_EQ(gainRows(rig, x, plotColour::Steps[i]),
                  std::vector<int>{gainRowOf(rig.ctx.settings, steps[i].columns[x].module)});
    }
    // Over the live curve: where the second step has the live value, its colour is seen.
    EXPECT_TRUE(gainRows(rig, 405, plotColour::Curve).empty());
    const std::vector<LegendRow> legend = legendRows(rig.ctx);
    ASSERT_EQ(legend.size(), 1u);
    std::string texts;
    for (const LegendItem& item : legend.front()) texts += item.text + " ";
    EXPECT_EQ(texts, "R1: 100 1k 10k ");
}

TEST(SteppedCurves, AreMadeAgainAfterAnEditAndDroppedWhenTheValuesNoLongerApply) {
    SteppedRig rig({"100", "10k"});
    const double before = rig.ctx.plot.compare.steps[0].columns[405].module;
    setValue(rig.ctx, "C1", "1E-7");
    analysisCommand(rig.ctx, true);
    ASSERT_EQ(rig.ctx.plot.compare.steps.size(), 2u);
    EXPECT_NE(rig.ctx.plot.compare.steps[0].columns[405].module, before);
    setValue(rig.ctx, "R1", "0");  // a zero resistor joins its nodes: no step can take it
    analysisCommand(rig.ctx, true);
    EXPECT_TRUE(rig.ctx.plot.compare.steps.empty());
    EXPECT_TRUE(legendRows(rig.ctx).empty());
    EXPECT_TRUE(rig.ctx.plot.compare.step.has_value());  // kept, for the value to come back
}

}  // namespace
}  // namespace tirenka
