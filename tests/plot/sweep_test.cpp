/*
 * Tests the sweep that solves the circuit column by column into ctx.plot.columns and draws the
 * gain and phase curves from that table. Each test builds a Rig, usually with the RC low-pass,
 * changes settings, the circuit or scripted pointer events, runs the analysis through plot, and
 * then checks the stored columns, the beep count, the state flags and screen pixels. The cases
 * cover which columns a resolution visits, what each column stores, drawing while the sweep runs,
 * stopping it with a press, when a later plot reuses the table, and where curves and marks land.
 */
#include "plot/sweep_and_plot.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "analysis/decibels.h"
#include "analysis_views/analysis_command.h"
#include "plot/plot_colours.h"
#include "plot/plot_layout.h"
#include "shell/main_loop.h"
#include "support/ui/plot_fixture.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using test::at;
using test::countInColumn;
using test::countInRow;
using test::place;
using test::rcLowPass;
using test::Rig;
using test::validColumns;

// Expected swept columns: from first in steps of step while below 615, then 615 as the last. The
// strict comparison keeps 615 from appearing twice when a step lands on it. For first 65 and step
// 10 this gives 65, 75, ..., 605, 615, which is 56 columns, the count compared against further
// down.
std::vector<int> columnsFrom(int first, int step) {
    std::vector<int> columns;
    for (int x = first; x < 615; x += step) columns.push_back(x);
    columns.push_back(615);
    return columns;
}

void plot(Rig& rig) { analysisCommand(rig.ctx, true); }

// Keyed by column, so that a later plot can be compared point by point to see which columns were
// solved again.
std::map<int, double> modules(const Context& ctx) {
    std::map<int, double> m;
    for (int x : validColumns(ctx)) m[x] = ctx.plot.columns[x].module;
    return m;
}

TEST(Sweep, WalksTheColumnsInStepsOfTheResolutionEndingAt615) {
    struct Case {
        double resolution;
        std::vector<int> columns;
    } cases[] = {
        {99, {65, 164, 263, 362, 461, 560, 615}},
        {10, columnsFrom(65, 10)},
        {1, columnsFrom(65, 1)},
    };
    for (const Case& c : cases) {
        // A fresh rig per case keeps beeps and state flags from carrying over between resolutions.
        Rig rig;
        rcLowPass(rig.ctx);
        rig.ctx.settings.resolution = c.resolution;
        plot(rig);
        EXPECT_EQ(validColumns(rig.ctx), c.columns) << c.resolution;
        EXPECT_EQ(rig.backend.beeps(), 0);
        EXPECT_FALSE(rig.ctx.state.editorMode);
        EXPECT_TRUE(rig.ctx.state.resultsValid);
        EXPECT_TRUE(rig.ctx.plot.sweepComplete);
    }
}

TEST(Sweep, TheAnalysisButtonIsPressedThenPlots) {
    Rig rig;
    rcLowPass(rig.ctx);
    int faceWhileHeld = -1;
    // The callback samples the button face while the press is held, before the release that
    // triggers the plot.
    rig.backend.move(211, 459).press().call([&] { faceWhileHeld = rig.screen.pixel(210, 460); }).release();
    Dispatch dispatch = mainDispatch();
    // With editorPointer null and a close request that only sets quitRequested, the scripted press
    // and release are what runs the analysis.
    dispatch.editorPointer = nullptr;
    dispatch.closeRequested = [](Context& ctx) { ctx.state.quitRequested = true; };
    runMainLoop(rig.ctx, dispatch);
    EXPECT_EQ(faceWhileHeld, colour::Grey);                 // sunken
    EXPECT_EQ(rig.screen.pixel(210, 460), colour::LightGrey);  // raised again
    EXPECT_FALSE(rig.ctx.state.editorMode);
    EXPECT_TRUE(rig.ctx.state.resultsValid);
    EXPECT_EQ(validColumns(rig.ctx), columnsFrom(65, 10));
}

TEST(Sweep, StoresEachColumnsFrequencyAndResponse) {
    Rig rig;
    rcLowPass(rig.ctx);
    plot(rig);
    const SweepColumn& first = rig.ctx.plot.columns[65];
    EXPECT_DOUBLE_EQ(first.frequency, 0.1);
    // 55 columns per decade from 0.1 Hz puts 1 kHz four decades on, at column 285.
    const SweepColumn& corner = rig.ctx.plot.columns[65 + 55 * 4];  // 1 kHz
    EXPECT_NEAR(corner.frequency, 1000, 1e-9);
    // wrc is about 6.283, so the expected module is about 1/6.362 = 0.157 and the phase about -81
    // degrees.
    const double wrc = 2 * 3.141592653589793 * 1000 * 1e3 * 1e-6;
    EXPECT_NEAR(corner.module, 1 / std::sqrt(1 + wrc * wrc), 1e-12);
    EXPECT_NEAR(corner.phase, -std::atan(wrc) * 180 / 3.141592653589793, 1e-9);
}

TEST(Sweep, TheCurvesAppearAsTheyAreComputedWithThePointerInTheToolbar) {
    Rig rig;
    rcLowPass(rig.ctx);
    bool looked = false;
    rig.backend.idle(9).call([&] {
        looked = true;
        const platform::Screen& s = rig.screen;
        // Ten segments are drawn: up to column 165, nothing beyond.
        EXPECT_GT(countInColumn(s, 160, 17, 167, plotColour::Curve), 0);
        EXPECT_GT(countInColumn(s, 160, 200, 410, plotColour::Curve), 0);
        EXPECT_EQ(countInColumn(s, 170, 0, 437, plotColour::Curve), 0);
        // While the sweep runs, the pointer is held to rows 430 to 479.
        EXPECT_EQ(rig.backend.limitY1(), 430);
        EXPECT_EQ(rig.backend.limitY2(), 479);
    });
    plot(rig);
    EXPECT_TRUE(looked);
    EXPECT_EQ(rig.backend.limitY1(), 0);  // let go afterwards
}

TEST(Sweep, ALeftPressStopsItAfterTheCurrentSegmentAndTheNextPlotSolvesAgain) {
    Rig rig;
    rcLowPass(rig.ctx);
    // The press comes after three idle polls, so the sweep stops at column 105 with five columns
    // solved.
    rig.backend.idle(3).press().release();
    plot(rig);
    EXPECT_EQ(validColumns(rig.ctx), (std::vector<int>{65, 75, 85, 95, 105}));
    EXPECT_FALSE(rig.ctx.plot.sweepComplete);
    EXPECT_TRUE(rig.ctx.state.resultsValid);
    EXPECT_EQ(countInColumn(rig.screen, 110, 200, 410, plotColour::Curve), 0);
    EXPECT_EQ(countInRow(rig.screen, 313, 66, 615, plotColour::HalfPower), 550);  // marked all the same

    // The circuit changes behind the plot's back: only a fresh solve can see it.
    const std::map<int, double> before = modules(rig.ctx);
    // Element 2's value changes without touching resultsValid. Because the sweep was incomplete,
    // the next plot still solves every column, so every stored module differs.
    rig.ctx.circuit.element(2).params[0] = "2e3";
    plot(rig);
    EXPECT_EQ(validColumns(rig.ctx), columnsFrom(65, 10));
    for (const auto& [x, module] : before) EXPECT_NE(rig.ctx.plot.columns[x].module, module) << x;
    EXPECT_TRUE(rig.ctx.plot.sweepComplete);
}

// After a complete sweep, what a change does to the next plot: only the first column is
// solved again when the table is still valid.
TEST(Sweep, AfterACompleteSweepOnlyChangesThatInvalidateTheResultsSolveAgain) {
    struct Case {
        const char* name;
        std::function<void(Context&)> change;
        bool solvesAll;
    } cases[] = {
        {"volts", [](Context& c) { c.settings.moduleUnit = ModuleUnit::volt; }, false},
        {"phase graph off", [](Context& c) { c.settings.showPhase = false; }, false},
        {"results invalid", [](Context& c) { c.state.resultsValid = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rcLowPass(rig.ctx);
        plot(rig);
        const std::map<int, double> before = modules(rig.ctx);
        rig.ctx.circuit.element(2).params[0] = "2e3";  // unseen unless solved
        c.change(rig.ctx);
        plot(rig);
        EXPECT_EQ(validColumns(rig.ctx), columnsFrom(65, 10));
        // Counts the columns whose module changed after element 2 was altered. Unit and
        // phase-graph changes keep the table, so only column 65 differs, while invalid results
        // make all 56 columns solve again.
        int solved = 0;
        for (const auto& [x, module] : before) solved += rig.ctx.plot.columns[x].module != module;
        EXPECT_EQ(solved, c.solvesAll ? 56 : 1);
        EXPECT_NE(rig.ctx.plot.columns[65].module, before.at(65));
    }
}

TEST(Sweep, FromTheTableTheCurveIsDrawnInTheNewUnit) {
    Rig rig;
    rcLowPass(rig.ctx);
    plot(rig);
    rig.ctx.settings.moduleUnit = ModuleUnit::volt;
    rig.ctx.settings.upperGain = 1.5;
    rig.ctx.settings.lowerGain = 0;
    // With resultsValid set, each checked pixel must sit on the row the new 1.5 to 0 V mapping
    // gives for the module already stored in the table.
    rig.ctx.state.resultsValid = true;  // a range change would clear it; here only the unit counts
    plot(rig);
    const GainMapping volts = GainMapping::of(PlotLayout{}, 1.5, 0);
    for (int x : {75, 285, 335}) {
        const int row = volts.row(rig.ctx.plot.columns[x].module, -32766, 32766);
        EXPECT_EQ(rig.screen.pixel(x, row), plotColour::Curve) << x;
    }
}

TEST(Sweep, GainSegmentsWithBothEndsOutsideTheGraphAreNotDrawn) {
    Rig rig;
    rcLowPass(rig.ctx);
    rig.ctx.settings.upperGain = -10;  // the pass band (0 dB) lies above the graph
    rig.ctx.settings.resolution = 1;
    plot(rig);
    const platform::Screen& s = rig.screen;
    // -10 dB at 477 Hz (column 267), -80 dB at 1.59 MHz (column 461).
    EXPECT_EQ(countInRow(s, 200, 65, 262, plotColour::Curve), 0);
    EXPECT_GT(countInRow(s, 200, 263, 270, plotColour::Curve), 0);
    EXPECT_GT(countInColumn(s, 300, 201, 409, plotColour::Curve), 0);
    EXPECT_GT(countInRow(s, 410, 455, 466, plotColour::Curve), 0);
    EXPECT_EQ(countInRow(s, 410, 470, 615, plotColour::Curve), 0);
    // Rows 200 and 410 bound the gain graph here. No column may show curve colour just above or
    // below them, so segments lying wholly outside are dropped and not pressed against the edge.
    for (int x = 65; x <= 615; ++x) {
        EXPECT_EQ(countInColumn(s, x, 180, 199, plotColour::Curve), 0) << x;
        EXPECT_EQ(countInColumn(s, x, 411, 437, plotColour::Curve), 0) << x;
    }
}

TEST(Sweep, WithThePhaseGraphOffTheGainGraphStartsAtRow20) {
    Rig rig;
    rcLowPass(rig.ctx);
    rig.ctx.settings.showPhase = false;
    plot(rig);
    const platform::Screen& s = rig.screen;
    const GainMapping gain = GainMapping::of(PlotLayout::forPhaseShown(false), 80, -80);
    // Without the phase graph the gain graph moves up, and 0 dB lands on row 215 instead of 305.
    EXPECT_EQ(s.pixel(75, gain.row(0, -1e4, 1e4)), plotColour::Curve);  // 0 dB at row 215
    EXPECT_EQ(countInRow(s, 182, 10, 630, plotColour::Mark), 0);       // no separator
    int curveAbove = 0;
    // Rows 5 to 19 lie above the graph's top row of 20 and must stay free of curve pixels in every
    // plotted column.
    for (int x = 65; x <= 615; ++x) curveAbove += countInColumn(s, x, 5, 19, plotColour::Curve);
    EXPECT_EQ(curveAbove, 0);
}

TEST(Sweep, MarksTheMaximumAndTheHalfPowerLine) {
    struct Case {
        ModuleUnit unit;
        int halfPowerRow;
    } cases[] = {
        {ModuleUnit::decibel, 313},  // 305 + 3 dB x 1.3125 + 4
        {ModuleUnit::volt, 308},     // 305 - 0.7 V x 1.3125 + 4
    };
    for (const Case& c : cases) {
        Rig rig;
        rcLowPass(rig.ctx);
        rig.ctx.settings.moduleUnit = c.unit;
        plot(rig);
        const platform::Screen& s = rig.screen;
        // 550 pixels cover columns 66 to 615, and column 65 keeps the axis colour where the line
        // meets it.
        EXPECT_EQ(countInRow(s, c.halfPowerRow, 66, 615, plotColour::HalfPower), 550);
        EXPECT_EQ(s.pixel(65, c.halfPowerRow), plotColour::Axis);
        int label = 0;
        // The label is sought in the eight rows from the line down, in the margin at columns 6 to
        // 60.
        for (int y = c.halfPowerRow; y < c.halfPowerRow + 8; ++y) label += countInRow(s, y, 6, 60, plotColour::Mark);
        EXPECT_GT(label, 10);
    }
}

TEST(Sweep, TheMinimumIsMarkedOnlyInsideTheRange) {
    Rig rig;
    rcLowPass(rig.ctx);
    rig.ctx.settings.lowerGain = -160;  // the stop band reaches -136 dB
    plot(rig);
    const GainMapping gain = GainMapping::of(PlotLayout{}, 80, -160);
    // Starting from 0 means minimum ends as the lowest decibel value among the valid columns,
    // never above 0 dB.
    double minimum = 0;
    for (int x : validColumns(rig.ctx)) minimum = std::min(minimum, moduleDecibels(rig.ctx.plot.columns[x].module));
    // The minimum's label is expected 14 rows above the exact row of that value, rounded to the
    // nearest row.
    const int labelRow = static_cast<int>(std::lround(gain.exactRow(minimum) - 14));
    int label = 0;
    for (int y = labelRow; y < labelRow + 8; ++y) label += countInRow(rig.screen, y, 6, 60, plotColour::Mark);
    EXPECT_GT(label, 10);
}

}  // namespace
}  // namespace tirenka
