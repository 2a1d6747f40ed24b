// The unit and axis pairs with a plot on the screen: the plot is drawn again at once
// from the sweep table, solving only the columns whose frequency is new.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "analysis/point_analysis.h"
#include "analysis_views/analysis_command.h"
#include "plot/analyse_point.h"
#include "plot/plot_colours.h"
#include "plot/plot_cursor.h"
#include "plot/plot_layout.h"
#include "shell/control_bindings.h"
#include "support/ui/dialog_driver.h"
#include "support/ui/plot_fixture.h"
#include "toolbar/toolbar.h"
#include "toolkit/dialog_fixture.h"

namespace tirenka {
namespace {

using test::rcLowPass;
using test::Rig;
using test::snapshot;
using test::validColumns;

constexpr double Pi = 3.141592653589793;

std::vector<uint8_t> workArea(const Rig& rig) {
    std::vector<uint8_t> all = snapshot(rig.screen);
    all.resize(static_cast<std::size_t>(platform::Screen::Width) * 438);
    return all;
}

void press(Rig& rig, Control c) { controlBinding(c).press(rig.ctx); }

// The columns a sweep at resolution 10 visits.
std::vector<int> sweepColumns() {
    std::vector<int> columns;
    for (int x = 65; x < 615; x += 10) columns.push_back(x);
    columns.push_back(615);
    return columns;
}

struct Column {
    double frequency, module;
};

std::map<int, Column> table(const Context& ctx) {
    std::map<int, Column> t;
    for (int x : validColumns(ctx)) t[x] = {ctx.plot.columns[x].frequency, ctx.plot.columns[x].module};
    return t;
}

// The RC low-pass plotted; afterwards its capacitor is 2000 F behind the plot's back, so
// a column solved again shows a module it did not have.
struct PlottedRig : Rig {
    std::map<int, Column> before;
    PlottedRig() {
        rcLowPass(ctx);
        analysisCommand(ctx, true);
        before = table(ctx);
        ctx.circuit.element(2).params[0] = "2e3";
        backend.onExhausted = [] {};
    }
    bool solvedAgain(int x) const { return ctx.plot.columns[x].module != before.at(x).module; }
};

// |1 / (1 + j w R C)| of the low-pass with the changed capacitor.
double changedModule(double angular) {
    const double wrc = angular * 1e3 * 2e3;
    return 1 / std::sqrt(1 + wrc * wrc);
}

TEST(PairRedraw, VoltsAndDecibelsRedrawFromTheTableWithoutASolve) {
    PlottedRig rig;
    const auto inDecibels = workArea(rig);
    press(rig, Control::Volt);
    EXPECT_EQ(rig.ctx.settings.moduleUnit, ModuleUnit::volt);
    EXPECT_DOUBLE_EQ(rig.ctx.settings.upperGain, 1e4);
    EXPECT_DOUBLE_EQ(rig.ctx.settings.lowerGain, 1e-4);
    for (int x : sweepColumns()) EXPECT_FALSE(rig.solvedAgain(x)) << x;
    EXPECT_TRUE(rig.ctx.state.resultsValid);
    EXPECT_FALSE(rig.ctx.state.editorMode);
    EXPECT_EQ(rig.backend.limitY1(), 0);  // the pointer let go after the redraw

    // The same picture as a fresh plot of the circuit the table was computed for.
    Rig fresh;
    rcLowPass(fresh.ctx);
    fresh.ctx.settings.moduleUnit = ModuleUnit::volt;
    fresh.ctx.settings.upperGain = 1e4;
    fresh.ctx.settings.lowerGain = 1e-4;
    analysisCommand(fresh.ctx, true);
    EXPECT_TRUE(workArea(rig) == workArea(fresh));

    press(rig, Control::Decibel);  // and back: the first picture again
    EXPECT_DOUBLE_EQ(rig.ctx.settings.upperGain, 80);
    EXPECT_DOUBLE_EQ(rig.ctx.settings.lowerGain, -80);
    EXPECT_TRUE(workArea(rig) == inDecibels);
    for (int x : sweepColumns()) EXPECT_FALSE(rig.solvedAgain(x)) << x;
}

TEST(PairRedraw, AxisAndUnitSolveOnlyTheColumnsWhoseFrequencyIsNew) {
    struct Case {
        Control side;
        bool firstReused;  // column 65 is F1 on both axes
    } cases[] = {
        {Control::Linear, true},
        {Control::Radians, false},  // every column is a new angular frequency
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(index(c.side));
        PlottedRig rig;
        const auto plotted = workArea(rig);
        press(rig, c.side);
        const Settings& s = rig.ctx.settings;
        int reused = 0;
        for (int x : sweepColumns()) {
            const SweepColumn& column = rig.ctx.plot.columns[x];
            ASSERT_TRUE(column.valid) << x;
            EXPECT_EQ(column.frequency, plotColumnFrequency(s, x)) << x;
            const bool sameFrequency = column.angular == angularFrequency(rig.before.at(x).frequency, FrequencyUnit::hertz);
            EXPECT_EQ(rig.solvedAgain(x), !sameFrequency) << x;
            if (!sameFrequency) EXPECT_NEAR(column.module, changedModule(column.angular), changedModule(column.angular) * 1e-9) << x;
            reused += sameFrequency;
        }
        EXPECT_EQ(rig.solvedAgain(65), !c.firstReused);
        EXPECT_LE(reused, 2);  // at most the two ends can fall on the same frequency
        if (c.side == Control::Radians) EXPECT_EQ(reused, 0);
        EXPECT_FALSE(workArea(rig) == plotted);  // drawn again on the new axis
        EXPECT_TRUE(rig.ctx.state.resultsValid);
    }
}

TEST(PairRedraw, TheCurveIsDrawnInTheNewUnitWhereTheTableSaysIt) {
    Rig rig;
    rcLowPass(rig.ctx);
    rig.ctx.settings.upperGain = 6;
    rig.ctx.settings.lowerGain = -40;
    analysisCommand(rig.ctx, true);
    press(rig, Control::Volt);  // about 2 V to 0.01 V
    const GainMapping volts = GainMapping::of(PlotLayout{}, rig.ctx.settings.upperGain, rig.ctx.settings.lowerGain);
    const GainMapping decibels = GainMapping::of(PlotLayout{}, 6, -40);
    for (int x : {75, 205, 285}) {
        const double module = rig.ctx.plot.columns[x].module;
        const int row = volts.row(module, -32766, 32766);
        EXPECT_EQ(rig.screen.pixel(x, row), plotColour::Curve) << x;
        EXPECT_NE(row, decibels.row(20 * std::log10(module), -32766, 32766)) << x;
    }
}

TEST(PairRedraw, InTheEditorAPressSetsTheUnitAndDrawsNoPlot) {
    for (Control side : {Control::Volt, Control::Linear, Control::Radians}) {
        Rig rig;
        rcLowPass(rig.ctx);
        const auto editor = workArea(rig);
        press(rig, side);
        EXPECT_TRUE(rig.ctx.state.editorMode);
        EXPECT_TRUE(validColumns(rig.ctx).empty());  // nothing solved
        EXPECT_TRUE(workArea(rig) == editor);
        EXPECT_EQ(rig.backend.polls(), 0);
    }
}

TEST(PairRedraw, ThePressedSideAlreadyDownRedrawsNothing) {
    for (Control side : {Control::Decibel, Control::Logarithmic, Control::Hertz}) {
        PlottedRig rig;
        const int polls = rig.backend.polls();
        press(rig, side);
        EXPECT_EQ(rig.backend.polls(), polls);  // a sweep polls between its points
        EXPECT_EQ(rig.ctx.settings.upperGain, 80);
        for (int x : sweepColumns()) EXPECT_FALSE(rig.solvedAgain(x)) << x;
    }
}

TEST(PairRedraw, ARefusedRedrawLeavesNothingToReadOrReuse) {
    Rig rig;
    rcLowPass(rig.ctx);
    rig.ctx.settings.frequencyAxis = AxisScale::linear;
    rig.ctx.settings.initialFrequency = -100;  // fine on a linear axis only
    rig.ctx.settings.finalFrequency = 1000;
    analysisCommand(rig.ctx, true);
    ASSERT_TRUE(rig.ctx.state.resultsValid);
    test::dismissMessage(rig);
    press(rig, Control::Logarithmic);
    EXPECT_EQ(rig.backend.beeps(), 1);  // "Invalid data"
    EXPECT_FALSE(rig.ctx.state.resultsValid);
    // The old picture stays; the cursor offers its computed columns only.
    const std::vector<int> computed = validColumns(rig.ctx);
    ASSERT_FALSE(rig.ctx.plot.columns[200].valid);
    rig.ctx.pointer = {200, 300, 0, 0, 0};
    plotPointerHandler(rig.ctx);
    EXPECT_EQ(validColumns(rig.ctx), computed);
    EXPECT_TRUE(rig.ctx.plot.plotCursorAbsent);
}

}  // namespace
}  // namespace tirenka
