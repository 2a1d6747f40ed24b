// Where the user sees the landmarks: the analysis dialog's box listing them, and the
// short marks on the gain graph at their frequencies after a plot.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis_views/analysis_command.h"
#include "analysis_views/analysis_dialog.h"
#include "analysis_views/landmark_lines.h"
#include "analysis_views/landmarks_box.h"
#include "core/codepage860.h"
#include "plot/landmark_marks.h"
#include "plot/plot_colours.h"
#include "support/ui/dialog_driver.h"
#include "support/ui/plot_fixture.h"

namespace tirenka {
namespace {

using test::rcLowPass;
using test::Rig;

// The RC low-pass of the fixture: R 1 kohm, C 1 uF.
double cutoff(FrequencyUnit unit) { return unit == FrequencyUnit::hertz ? 1e3 / (2 * M_PI) : 1e3; }

// Builds one landmark of each kind at distinct frequencies: a peak of module 2 at 2e5, half-power
// points at 1e5 and 4e5, unity gain at 6e5 and a phase crossover of module 0.1 (-20 dB) at 8e5.
Landmarks oneOfEach() {
    Landmarks l;
    l.peak = {2e5, 2, 6, 0};
    l.halfPower.low = 1e5;
    l.halfPower.high = 4e5;
    l.unityGain = {{6e5, -120, 60}};
    l.phaseCrossover = {{8e5, 0.1, -20, 20}};
    return l;
}

// Checks both axis scales, so a column computed for only one scale would fail. The marks must come
// in the order peak, half-power low, half-power high, unity gain, crossover. Each mark's column
// must match frequencyColumn, and its midpoint row must match the row of the module in dB. For
// example, the peak's 2 gives 20·log10(2) ≈ 6.02 dB, and each half-power point is the peak over
// √2, about 3.01 dB.
TEST(LandmarkMarks, OneMarkAtEachFrequencyCentredOnItsModule) {
    for (AxisScale axis : {AxisScale::logarithmic, AxisScale::linear}) {
        Settings s;
        s.frequencyAxis = axis;
        s.initialFrequency = 10;
        s.finalFrequency = 1e6;
        s.upperGain = 20;
        s.lowerGain = -60;
        const PlotLayout layout = PlotLayout::forPhaseShown(true);
        const Landmarks l = oneOfEach();
        const std::vector<LandmarkMark> marks = landmarkMarks(l, layout, s);
        const PlotRanges r = PlotRanges::of(s);
        const GainMapping gain = GainMapping::of(layout, r.aMax, r.aMin);
        const bool linear = axis == AxisScale::linear;
        const struct {
            double f, db;
        } expected[] = {{2e5, 20 * std::log10(2.0)}, {1e5, 20 * std::log10(2 / std::sqrt(2.0))},
                        {4e5, 20 * std::log10(2 / std::sqrt(2.0))}, {6e5, 0}, {8e5, -20}};
        ASSERT_EQ(marks.size(), std::size(expected));
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].x, frequencyColumn(layout, expected[i].f, r, linear)) << i;
            // Integer midpoint of the mark; a mark of odd height must still centre on the exact
            // row gain.row gives.
            EXPECT_EQ((marks[i].top + marks[i].bottom) / 2, gain.row(expected[i].db, -1e6, 1e6)) << i;
            // Rows grow downwards, so bottom is greater than top for every mark with any height.
            EXPECT_GT(marks[i].bottom, marks[i].top);
        }
    }
}

// With F1 at 2e5, the peak sits on the axis and the half-power low at 1e5 falls outside the sweep.
// Only the three marks from 4e5 up remain, and they must be clipped to the gain area, strictly
// right of the axis column.
TEST(LandmarkMarks, StayInsideTheGraphAndLeaveTheAxisAlone) {
    Settings s;
    s.initialFrequency = 2e5;  // the peak lies at F1
    s.upperGain = -10;         // every module above the graph
    s.lowerGain = -20;
    const PlotLayout layout = PlotLayout::forPhaseShown(false);
    const std::vector<LandmarkMark> marks = landmarkMarks(oneOfEach(), layout, s);
    ASSERT_EQ(marks.size(), 3u);  // none at F1
    for (const LandmarkMark& m : marks) {
        EXPECT_GT(m.x, layout.left);
        EXPECT_GE(m.top, layout.gainTop);
        EXPECT_LE(m.bottom, layout.gainBottom);
    }
}

// The fixture's cutoff is 1/(RC) = 1000 rad/s, or 1000/(2π) ≈ 159.15 Hz. It is scanned in both
// units, and every landmark-coloured pixel between the plot's left and right edges must lie in
// that one column.
TEST(LandmarkMarks, APlotMarksTheCutoffOfTheLowPassInItsOwnColour) {
    for (FrequencyUnit unit : {FrequencyUnit::hertz, FrequencyUnit::radiansPerSecond}) {
        Rig rig;
        rcLowPass(rig.ctx);
        rig.ctx.settings.frequencyUnit = unit;
        analysisCommand(rig.ctx, true);
        const PlotLayout layout = PlotLayout::forPhaseShown(true);
        const int x = frequencyColumn(layout, cutoff(unit), PlotRanges::of(rig.ctx.settings), false);
        int marked = 0;
        for (int column = layout.left; column <= layout.right; ++column) {
            // Rows 0 to 479 cover the whole screen height, so a mark drawn outside the graph would
            // still be counted.
            const int n = test::countInColumn(rig.screen, column, 0, 479, plotColour::Landmark);
            if (n > 0) EXPECT_EQ(column, x) << "a mark away from the cutoff";
            marked += n;
        }
        EXPECT_GT(marked, 0);
    }
}

// Chooses "Landmarks" in the analysis dialog and reads item k of the box that opens.
std::string boxItem(Rig& rig, int k) {
    // These steps are queued on the headless backend and only played out inside runAnalysisDialog,
    // so shown is filled by the time that call returns.
    test::choose(rig, analysisItem::Landmarks);
    test::waitForDialog(rig);
    std::string shown;
    // The item is read through backend.call, so it is taken while the box is open, before
    // dismissMessage closes it.
    rig.backend.call([&] { shown = rig.ctx.gfx.dialogs.item(k).text; });
    test::dismissMessage(rig);
    runAnalysisDialog(rig.ctx);
    return shown;
}

TEST(LandmarksBox, ListsTheLandmarksInTheLanguageAndUnit) {
    for (Language language : {Language::English, Language::Portuguese}) {
        Rig rig;
        rcLowPass(rig.ctx);
        rig.ctx.settings.language = language;
        // Item 6 is the half-power high line. For a low-pass, its value is the cutoff, about
        // 159.15 Hz here.
        const std::string shown = boxItem(rig, 6);
        // Both labels are 16 characters, so the value starts at the same column in either
        // language.
        const std::string high = language == Language::English ? "Half-power high " : "Meia pot. sup.  ";
        EXPECT_EQ(cp860ToUtf8(shown).substr(0, high.size()), high);
        EXPECT_LE(shown.size(), MaxItemTextLength);
        // Parses the number after the colon and allows a relative error of 1e-6 against the cutoff
        // in hertz.
        EXPECT_NEAR(std::stod(shown.substr(shown.find(':') + 1)), cutoff(FrequencyUnit::hertz), 1e-6 * cutoff(FrequencyUnit::hertz));
        // Opening the box makes exactly one beep and draws no plot.
        EXPECT_EQ(rig.backend.beeps(), 1);
        EXPECT_TRUE(rig.ctx.state.editorMode);  // nothing plotted
    }
}

TEST(LandmarksBox, SaysWhyThereAreNone) {
    Rig rig;
    rcLowPass(rig.ctx);
    rig.ctx.settings.initialFrequency = 2e9;  // above F2, as only a file can bring
    // With the sweep start above its end, the box holds a single line that gives the reason
    // instead of landmarks.
    EXPECT_EQ(boxItem(rig, 1), "Invalid data");
}

TEST(LandmarksBox, KeepsToTheRowsOfTheScreen) {
    const std::vector<std::string> lines(40, "Unity gain : 1");
    const std::string script = landmarksScript(lines);
    // Forty lines yield only 23 '!' markers, so the script stops at the rows the screen has. An
    // empty list gives an empty script.
    EXPECT_EQ(std::count(script.begin(), script.end(), '!'), 23);
    // The script opens with "01" followed by the first line's text.
    EXPECT_EQ(script.substr(0, 4), "01Un");
    EXPECT_EQ(landmarksScript({}), "");
}

}  // namespace
}  // namespace tirenka
