// The fixed second cursor: set and taken away by a right press or f, exchanged with the
// cursor by o, the cursor's jumps to the landmarks, and the line that reads the cursor
// and its differences from the second one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis_views/analysis_command.h"
#include "core/text_to_real.h"
#include "plot/analyse_point.h"
#include "plot/compare_strip.h"
#include "plot/plot_colours.h"
#include "plot/plot_cursor.h"
#include "plot/plot_keys.h"
#include "plot/plot_layout.h"
#include "support/golden.h"
#include "support/ui/dialog_driver.h"
#include "support/ui/plot_fixture.h"

namespace tirenka {
namespace {

using test::countInColumn;
using test::rcLowPass;
using test::Rig;

const PlotLayout Layout = PlotLayout::forPhaseShown(true);
constexpr double Corner = 1e3 / (2 * M_PI);  // of the fixture's low-pass, in hertz

struct CursorRig : Rig {
    CursorRig() {
        rcLowPass(ctx);
        analysisCommand(ctx, true);
    }
    void cursorAt(int x, unsigned buttons = 0) {
        ctx.pointer = {x, 300, buttons, 0, 0};
        ctx.gfx.setPointerPosition(x, 300);
        plotPointerHandler(ctx);
    }
    int inGain(int x, int colour) const { return countInColumn(screen, x, Layout.gainTop + 1, Layout.gainBottom - 1, colour); }
};

TEST(SecondCursor, ARightPressFixesItAtTheCursorAndAnotherThereTakesItAway) {
    CursorRig rig;
    rig.cursorAt(305);
    test::dismissMessage(rig);  // the readout that the press shows as before
    rig.cursorAt(305, 2);
    EXPECT_EQ(rig.ctx.plot.second.column, 305);
    EXPECT_EQ(rig.backend.beeps(), 1);
    rig.cursorAt(405);
    EXPECT_GT(rig.inGain(305, plotColour::SecondCursor), 150);  // left standing under the cursor's path
    EXPECT_GT(rig.inGain(405, plotColour::Cursor), 150);
    rig.cursorAt(305);
    test::dismissMessage(rig);
    rig.cursorAt(305, 2);
    EXPECT_EQ(rig.ctx.plot.second.column, 0);
    rig.cursorAt(405);
    EXPECT_EQ(rig.inGain(305, plotColour::SecondCursor), 0);
}

TEST(SecondCursor, KeysFixItExchangeItWithTheCursorAndMoveTheCursorToTheLandmarks) {
    CursorRig rig;
    EXPECT_TRUE(runPlotKey(rig.ctx, plotKey::Fix));  // no cursor yet
    EXPECT_EQ(rig.backend.beeps(), 1);
    rig.cursorAt(305);
    EXPECT_TRUE(runPlotKey(rig.ctx, 'F'));
    rig.cursorAt(405);
    EXPECT_TRUE(runPlotKey(rig.ctx, plotKey::OtherCursor));
    EXPECT_EQ(rig.ctx.plot.cursor.column, 305);
    EXPECT_EQ(rig.ctx.plot.second.column, 405);
    EXPECT_EQ(rig.ctx.gfx.pollPointer().x, 305);  // the pointer went with it
    EXPECT_GT(rig.inGain(405, plotColour::SecondCursor), 150);

    // The low-pass's landmarks: its peak at F1 and its half-power edge at the corner.
    const int corner = frequencyColumn(Layout, Corner, PlotRanges::of(rig.ctx.settings), false);
    rig.cursorAt(100);
    const struct {
        int key;
        int column;  // 0: no landmark that way, a beep
    } jumps[] = {{plotKey::NextLandmark, corner}, {plotKey::NextLandmark, 0}, {plotKey::PreviousLandmark, 65},
                 {plotKey::PreviousLandmark, 0}, {'N', corner}};
    int beeps = rig.backend.beeps();
    for (const auto& j : jumps) {
        const int before = rig.ctx.plot.cursor.column;
        EXPECT_TRUE(runPlotKey(rig.ctx, j.key));
        EXPECT_EQ(rig.ctx.plot.cursor.column, j.column ? j.column : before);
        EXPECT_EQ(rig.backend.beeps(), beeps += j.column ? 0 : 1);
    }
    EXPECT_GT(rig.inGain(corner, plotColour::Cursor), 150);
}

// The number after "name=" in the text.
double valueOf(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(name + "=");
    EXPECT_NE(at, std::string::npos) << name << " in " << text;
    return textToReal(text.substr(at + name.size() + 1, 10)).value;
}

double decibels(double f) { return -10 * std::log10(1 + (f / Corner) * (f / Corner)); }
double degrees(double f) { return -std::atan(f / Corner) * 180 / M_PI; }

TEST(CompareStrip, ReadsTheCursorAndItsDifferencesFromTheSecondCursor) {
    CursorRig rig;
    rig.cursorAt(250);
    EXPECT_TRUE(stripParts(rig.ctx).empty());  // nothing to compare: the plot stays as it was
    runPlotKey(rig.ctx, plotKey::Fix);
    rig.cursorAt(330);
    const std::vector<StripPart> parts = stripParts(rig.ctx);
    ASSERT_EQ(parts.size(), 2u);
    const double f1 = plotColumnFrequency(rig.ctx.settings, 250), f2 = plotColumnFrequency(rig.ctx.settings, 330);
    const struct {
        const std::string& text;
        const char* name;
        double expected;
    } values[] = {
        {parts[0].text, "f2", f2},
        {parts[0].text, "A2", decibels(f2)},
        {parts[0].text, "ph2", degrees(f2)},
        {parts[1].text, "df", f2 - f1},
        {parts[1].text, "f2/f1", f2 / f1},
        {parts[1].text, "dA", decibels(f2) - decibels(f1)},
        {parts[1].text, "dph", degrees(f2) - degrees(f1)},
    };
    for (const auto& v : values) EXPECT_NEAR(valueOf(v.text, v.name), v.expected, 1e-3 * std::fabs(v.expected)) << v.name;
    EXPECT_EQ(parts[0].colour, plotColour::Cursor);
    EXPECT_EQ(parts[1].colour, plotColour::SecondCursor);
    // On the screen, in the rows above the gain graph and within the plot's width.
    const StripArea a = stripArea(Layout);
    for (int colour : {plotColour::Cursor, plotColour::SecondCursor})
        EXPECT_GT(test::countInRow(rig.screen, Layout.upperLabelRow() + 2, a.x1, a.x2, colour), 10);
    for (int y = a.y1; y <= a.y2; ++y) EXPECT_EQ(test::countInRow(rig.screen, y, a.x2 + 1, 639, plotColour::Cursor), 0);
}

TEST(CompareStrip, TheWidestLineStaysInsideThePlot) {
    CursorRig rig;
    rig.ctx.settings.frequencyUnit = FrequencyUnit::radiansPerSecond;
    rig.ctx.settings.phaseGraph = PhaseGraph::groupDelay;
    rig.ctx.settings.initialFrequency = 1e-3;
    rig.ctx.state.resultsValid = false;
    analysisCommand(rig.ctx, true);
    rig.ctx.plot.compare.tuner = TunerChoice{1, TuneStep::Percent};
    rig.ctx.circuit.element(1).params[0] = "-1.234E-9";
    rig.cursorAt(600);
    runPlotKey(rig.ctx, plotKey::Fix);
    rig.cursorAt(66);
    ASSERT_EQ(stripParts(rig.ctx).size(), 3u);
    EXPECT_TRUE(test::matchesGolden(rig.screen, "plot/strip_widest", 0, 180, 639, 200));
    const StripArea a = stripArea(Layout);
    for (int y = a.y1; y <= a.y2; ++y) {
        EXPECT_GT(test::countInRow(rig.screen, y, a.x1, a.x2, colour::Black), 0);
        for (int colour : {plotColour::Tuner, plotColour::Cursor, plotColour::SecondCursor})
            EXPECT_EQ(test::countInRow(rig.screen, y, a.x2 + 1, 639, colour), 0) << y;
    }
}

}  // namespace
}  // namespace tirenka
