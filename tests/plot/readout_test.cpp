#include "plot/plot_readout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/point_analysis.h"
#include "analysis_views/analysis_command.h"
#include "core/codepage860.h"
#include "plot/analyse_point.h"
#include "plot/plot_colours.h"
#include "plot/plot_cursor.h"
#include "shell/control_bindings.h"
#include "shell/main_loop.h"
#include "support/ui/dialog_driver.h"
#include "support/ui/plot_fixture.h"
#include "toolbar/toolbar.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using test::countInColumn;
using test::rcLowPass;
using test::Rig;
using test::snapshot;

TEST(ReadoutText, TitleAndThreeLinesInBothLanguagesAndUnits) {
    const SweepColumn column{true, 1000, -45, 0.7071067811865476};
    struct Case {
        Language language;
        FrequencyUnit unit;
        std::string title;
        std::string script;  // UTF-8
    } cases[] = {
        {Language::English, FrequencyUnit::hertz, "f = 1.0000000000E+03 Hz",
         "01Module (dB)    : -3.01029995660!02Module (volt)  : 0.70710678119!03Phase (degree) : -45.00000000000"},
        {Language::Portuguese, FrequencyUnit::radiansPerSecond, "w = 1.0000000000E+03 rad/s",
         "01Módulo (dB)    : -3.01029995660!02Módulo (volt)  : 0.70710678119!03Fase (graus)   : -45.00000000000"},
    };
    for (const Case& c : cases) {
        const ReadoutText readout = readoutText(column, c.unit, c.language);
        EXPECT_EQ(readout.title, c.title);
        EXPECT_EQ(readout.script, utf8ToCp860(c.script));
    }
}

// The module's unit follows the quantity; with the group delay chosen the last line is
// the delay in seconds.
TEST(ReadoutText, UnitsOfTheChosenQuantity) {
    SweepColumn column{true, 1000, -45, 2};
    column.delay = 1.5e-4;
    struct Case {
        ReadoutChoice choice;
        Language language;
        std::string lines23;  // UTF-8
    } cases[] = {
        {{PlotQuantity::ratio, false}, Language::English, "!02Module (V/V)   : 2.00000000000!03Phase (degree) : -45.00000000000"},
        {{PlotQuantity::impedance, false}, Language::English, "!02Module (ohm)   : 2.00000000000!03Phase (degree) : -45.00000000000"},
        {{PlotQuantity::voltage, true}, Language::English, "!02Module (volt)  : 2.00000000000!03Delay (s)      : 0.00015000000"},
        {{PlotQuantity::impedance, true}, Language::Portuguese, "!02Módulo (ohm)   : 2.00000000000!03Atraso (s)     : 0.00015000000"},
    };
    for (const Case& c : cases) {
        const std::string script = readoutText(column, FrequencyUnit::hertz, c.language, c.choice).script;
        EXPECT_TRUE(script.ends_with(utf8ToCp860(c.lines23))) << script;
    }
}

TEST(ReadoutText, ValuesKeepElevenSignificantDigits) {
    struct Case {
        SweepColumn column;
        std::string script;
    } cases[] = {
        {{true, 5, 0, 0},
         "01Module (dB)    : 0.00000105000!02Module (volt)  : 0.00000000000!03Phase (degree) : 0.00000000000"},
        {{true, 5, 180, 123456.789012345},
         "01Module (dB)    : 101.83029954000!02Module (volt)  : 123456.78901000000"
         "!03Phase (degree) : 180.00000000000"},
        {{true, 5, -179.99999, 1e-9},
         "01Module (dB)    : -180.00000000000!02Module (volt)  : 0.00000000100"
         "!03Phase (degree) : -179.99999000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(readoutText(c.column, FrequencyUnit::hertz, Language::English).script, c.script);
    EXPECT_EQ(readoutText({true, -5, 0, 1}, FrequencyUnit::hertz, Language::English).title, "f =-5.0000000000E+00 Hz");
}

// A plot of the RC low-pass at resolution 10: columns 65, 75, ..., 615 hold points.
// Stopped, the sweep ends after column 105.
struct PlottedRig : Rig {
    explicit PlottedRig(bool phase = true, bool stopped = false) {
        rcLowPass(ctx);
        ctx.settings.showPhase = phase;
        if (stopped) backend.idle(3).press().release();
        analysisCommand(ctx, true);
        backend.clearCloseRequest();  // the sweep polled past the end of the (empty) script
    }
    void pointerAt(int x, int y, unsigned buttons = 0) {
        ctx.pointer.x = x;
        ctx.pointer.y = y;
        ctx.pointer.buttons = buttons;
        plotPointerHandler(ctx);
    }
    int cursorPixels(int x, int y1, int y2) const { return countInColumn(screen, x, y1, y2, plotColour::Cursor); }
};

// |1 / (1 + j w R C)| of the low-pass, 1 kOhm and 1 uF.
double lowPassModule(double hertz) {
    const double wrc = 2 * 3.141592653589793 * hertz * 1e-3;
    return 1 / std::sqrt(1 + wrc * wrc);
}

TEST(PlotCursor, FollowsThePointerToEveryColumnSolvingThoseBetweenComputedOnes) {
    PlottedRig rig;
    const auto plain = snapshot(rig.screen);
    rig.pointerAt(200, 300);  // between columns 195 and 205: solved now
    const SweepColumn& between = rig.ctx.plot.columns[200];
    ASSERT_TRUE(between.valid);
    EXPECT_EQ(between.frequency, plotColumnFrequency(rig.ctx.settings, 200));
    EXPECT_NEAR(between.module, lowPassModule(between.frequency), 1e-12);
    EXPECT_EQ(rig.cursorPixels(200, 200, 410), 211);
    EXPECT_EQ(rig.cursorPixels(200, 17, 167), 151);
    EXPECT_EQ(rig.cursorPixels(200, 168, 199), 0);
    EXPECT_FALSE(rig.ctx.plot.plotCursorAbsent);
    EXPECT_EQ(rig.ctx.plot.cursor.column, 200);

    rig.pointerAt(209, 30);  // over the phase graph as well
    EXPECT_EQ(rig.ctx.plot.cursor.column, 209);
    EXPECT_EQ(rig.cursorPixels(209, 200, 410), 211);
    for (int y = 0; y < 480; ++y) ASSERT_EQ(rig.screen.pixel(200, y), plain[static_cast<std::size_t>(y * 640 + 200)]);

    rig.pointerAt(215, 300);  // a computed column is read as the sweep left it
    EXPECT_EQ(rig.cursorPixels(215, 200, 410), 211);

    rig.pointerAt(300, 420);  // below the plot: gone, the curves as they were
    EXPECT_TRUE(snapshot(rig.screen) == plain);
    EXPECT_TRUE(rig.ctx.plot.plotCursorAbsent);
    EXPECT_EQ(rig.backend.beeps(), 0);  // movement alone never shows the readout
}

TEST(PlotCursor, ComputedColumnsAreNotSolvedAgain) {
    PlottedRig rig;
    rig.ctx.circuit.element(2).params[0] = "2e3";  // the capacitor: seen only by a new solve
    const double module = rig.ctx.plot.columns[215].module;
    rig.pointerAt(215, 300);
    EXPECT_EQ(rig.ctx.plot.columns[215].module, module);
    rig.pointerAt(216, 300);
    EXPECT_GT(rig.ctx.plot.columns[216].module, 0);
}

// At resolution 10 over 0.1 Hz to 1 GHz the computed columns are 1.5 times apart in
// frequency; between them the cursor comes within a tenth of a decibel of -3 dB.
TEST(PlotCursor, TheHalfPowerPointCanBeReachedAtResolution10) {
    PlottedRig rig;
    double nearest = 1e9;
    for (int x = 65; x <= 615; ++x) {
        rig.pointerAt(x, 300);
        ASSERT_EQ(rig.ctx.plot.cursor.column, x);
        const double dB = 20 * std::log10(rig.ctx.plot.columns[x].module);
        nearest = std::min(nearest, std::abs(dB + 3));
    }
    EXPECT_LT(nearest, 0.1);
    double computedNearest = 1e9;
    for (int x = 65; x <= 615; x += 10)
        computedNearest = std::min(computedNearest, std::abs(20 * std::log10(rig.ctx.plot.columns[x].module) + 3));
    EXPECT_GT(computedNearest, 0.1);  // what the computed columns alone could not do
}

TEST(PlotCursor, AColumnSolvedAtAnotherFrequencyIsSolvedAgain) {
    PlottedRig rig;
    rig.pointerAt(200, 300);
    const double inHertz = rig.ctx.plot.columns[200].module;
    controlBinding(Control::Radians).press(rig.ctx);  // the plot is drawn again in rad/s
    rig.pointerAt(200, 300);
    const SweepColumn& column = rig.ctx.plot.columns[200];
    EXPECT_EQ(column.frequency, plotColumnFrequency(rig.ctx.settings, 200));
    EXPECT_EQ(column.angular, column.frequency);
    EXPECT_NEAR(column.module, lowPassModule(column.frequency / (2 * 3.141592653589793)), 1e-12);
    EXPECT_NE(column.module, inHertz);
}

// A stopped sweep, or a plot the settings no longer describe, offers the columns it
// computed and nothing else.
TEST(PlotCursor, OnAPlotThatIsNotCurrentItMovesFromComputedColumnToComputedColumn) {
    struct Case {
        const char* name;
        bool stopped;
        bool resultsValid;
    } cases[] = {
        {"stopped sweep", true, true},
        {"results no longer valid", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlottedRig rig(true, c.stopped);
        rig.ctx.state.resultsValid = c.resultsValid;
        const std::vector<int> computed = test::validColumns(rig.ctx);
        const auto plain = snapshot(rig.screen);
        rig.pointerAt(98, 300);  // no point in column 98: no cursor yet
        EXPECT_TRUE(snapshot(rig.screen) == plain);
        EXPECT_TRUE(rig.ctx.plot.plotCursorAbsent);
        rig.pointerAt(95, 300);
        EXPECT_EQ(rig.cursorPixels(95, 200, 410), 211);
        rig.pointerAt(98, 300);  // it stays
        EXPECT_EQ(rig.ctx.plot.cursor.column, 95);
        EXPECT_EQ(rig.cursorPixels(95, 200, 410), 211);
        EXPECT_EQ(test::validColumns(rig.ctx), computed);
    }
}

TEST(PlotCursor, WithoutThePhaseGraphTheLineCoversTheGainGraphOnly) {
    PlottedRig rig(false);
    rig.pointerAt(305, 15);  // above the graph: outside the plot
    EXPECT_TRUE(rig.ctx.plot.plotCursorAbsent);
    rig.pointerAt(305, 17);
    EXPECT_EQ(rig.cursorPixels(305, 0, 19), 0);
    EXPECT_EQ(rig.cursorPixels(305, 20, 410), 391);
    EXPECT_EQ(rig.cursorPixels(305, 411, 479), 0);
}

TEST(PlotCursor, TheScreenUnderTheLineComesBackWhateverThePhaseSettingIsNow) {
    PlottedRig rig;
    const auto plain = snapshot(rig.screen);
    rig.pointerAt(305, 100);
    rig.ctx.settings.showPhase = false;  // changed while the line is shown
    rig.pointerAt(5, 5);
    EXPECT_TRUE(snapshot(rig.screen) == plain);
}

TEST(PlotCursor, ANewPlotDropsTheSavedScreenOfTheOldOne) {
    PlottedRig rig;
    rig.pointerAt(305, 100);
    rig.ctx.settings.moduleUnit = ModuleUnit::volt;
    analysisCommand(rig.ctx, true);
    const auto replotted = snapshot(rig.screen);
    EXPECT_TRUE(rig.ctx.plot.plotCursorAbsent);
    rig.pointerAt(5, 5);
    EXPECT_TRUE(snapshot(rig.screen) == replotted);
}

// Runs the main loop over the plot until the script ends.
void runLoop(Rig& rig) {
    Dispatch dispatch = mainDispatch();
    dispatch.closeRequested = [](Context& ctx) { ctx.state.quitRequested = true; };
    runMainLoop(rig.ctx, dispatch);
}

std::string readoutLine(const Rig& rig) { return rig.ctx.gfx.dialogs.item(1).text; }

std::string firstLine(const SweepColumn& column) {
    const std::string script = readoutText(column, FrequencyUnit::hertz, Language::English).script;
    return script.substr(2, script.find('!') - 2);
}

TEST(PlotReadout, APressShowsTheCursorColumnsReadoutOnceTheButtonIsReleased) {
    struct Case {
        const char* name;
        std::function<void(platform::HeadlessBackend&)> press;
    } cases[] = {
        {"left button", [](auto& b) { b.press(1).idle(3); }},
        {"right button", [](auto& b) { b.press(2).idle(3); }},
        {"Enter", [](auto& b) { b.key(key::Enter); }},
        {"Space", [](auto& b) { b.key(key::Space); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlottedRig rig;
        int beepsWhileHeld = -1;
        rig.backend.move(405, 300).idle();
        c.press(rig.backend);
        rig.backend.call([&] { beepsWhileHeld = rig.backend.beeps(); }).release().idle().quickClick().idle();
        runLoop(rig);
        EXPECT_EQ(beepsWhileHeld, 0);
        EXPECT_EQ(rig.backend.beeps(), 1);
        EXPECT_EQ(readoutLine(rig), firstLine(rig.ctx.plot.columns[405]));
    }
}

TEST(PlotReadout, APressBetweenComputedColumnsReadsThatColumn) {
    PlottedRig rig;
    rig.backend.move(405, 300).idle().move(408, 300).idle().press().release().idle().quickClick().idle();
    runLoop(rig);
    EXPECT_EQ(rig.backend.beeps(), 1);
    ASSERT_TRUE(rig.ctx.plot.columns[408].valid);
    EXPECT_EQ(readoutLine(rig), firstLine(rig.ctx.plot.columns[408]));
}

TEST(PlotReadout, OnAStoppedSweepAPressOverAColumnWithoutAPointReadsTheCursorsColumn) {
    PlottedRig rig(true, true);
    rig.backend.move(95, 300).idle().move(98, 300).idle().press().release().idle().quickClick().idle();
    runLoop(rig);
    EXPECT_EQ(rig.backend.beeps(), 1);
    EXPECT_EQ(readoutLine(rig), firstLine(rig.ctx.plot.columns[95]));
}

TEST(PlotReadout, AMoveAndAPressSeenByOnePollShowTheReadoutOnce) {
    PlottedRig rig;
    // A second box would take the second click; without one, that click falls on the
    // toolbar between two buttons.
    rig.backend.moveAndPress(405, 300).release().idle().quickClick().idle().move(234, 460).idle().quickClick().idle(3);
    runLoop(rig);
    EXPECT_EQ(rig.backend.beeps(), 1);
}

TEST(PlotReadout, NothingBeforeAnyCursorWasDrawn) {
    PlottedRig rig(true, true);
    rig.backend.move(408, 300).idle().press().release().idle(3);
    runLoop(rig);
    EXPECT_EQ(rig.backend.beeps(), 0);
}

TEST(PlotReadout, ARightPressDuringTheSweepShowsTheCurrentColumnAndTheSweepGoesOn) {
    Rig rig;
    rcLowPass(rig.ctx);
    rig.backend.idle(2).press(2).release().idle(2).quickClick();
    analysisCommand(rig.ctx, true);
    EXPECT_EQ(rig.backend.beeps(), 1);
    EXPECT_EQ(readoutLine(rig), firstLine(rig.ctx.plot.columns[95]));
    EXPECT_EQ(test::validColumns(rig.ctx).size(), 56u);
    EXPECT_TRUE(rig.ctx.plot.sweepComplete);
    EXPECT_GT(countInColumn(rig.screen, 600, 17, 167, plotColour::Curve), 0);
}

// Every column of the plot computed, with a phase that falls 0.8 degree a column from
// +100 at F1 to -340 at F2, held wrapped into (-180, 180] as the solver gives it.
double fallingPhase(int x) { return 100 - 0.8 * (x - 65); }

void fillFallingPhase(Context& ctx) {
    for (int x = 65; x <= SweepColumns::Last; ++x) {
        SweepColumn& c = ctx.plot.columns[x];
        c.valid = true;
        c.frequency = plotColumnFrequency(ctx.settings, x);
        c.angular = angularFrequency(c.frequency, ctx.settings.frequencyUnit);
        c.module = 1;
        c.phase = fallingPhase(x) <= -180 ? fallingPhase(x) + 360 : fallingPhase(x);
    }
}

// The readout's phase is the phase graph's: with the continuous phase chosen, -340 where
// the curve is at -340, not the wrapped 20.
TEST(PlotReadout, ThePhaseFollowsThePhaseCurveChosen) {
    struct Case {
        PhaseGraph graph;
        int x;
        double phase;
    } cases[] = {
        {PhaseGraph::continuousPhase, 65, 100},   {PhaseGraph::continuousPhase, 300, fallingPhase(300)},
        {PhaseGraph::continuousPhase, 400, -168}, {PhaseGraph::continuousPhase, 615, -340},
        {PhaseGraph::phase, 615, 20},             {PhaseGraph::phase, 500, fallingPhase(500) + 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Rig rig;
        rig.ctx.settings.phaseGraph = c.graph;
        fillFallingPhase(rig.ctx);
        std::string shown;
        test::waitForDialog(rig);
        rig.backend.call([&] { shown = rig.ctx.gfx.dialogs.item(3).text; });
        test::dismissMessage(rig);
        rig.ctx.pointer = {c.x, 300, 1, c.x, 300};
        showReadout(rig.ctx, c.x);
        SweepColumn expected = rig.ctx.plot.columns[c.x];
        expected.phase = c.phase;
        const std::string script = readoutText(expected, FrequencyUnit::hertz, Language::English).script;
        // The box may cut the line's last decimals; the degrees and the first ones are there.
        const std::string line = script.substr(script.rfind('!') + 3);
        EXPECT_GE(shown.size(), line.find('.') + 5);
        EXPECT_EQ(shown, line.substr(0, shown.size()));
        EXPECT_TRUE(rig.backend.scriptDone());
    }
}

}  // namespace
}  // namespace tirenka
