// The pole-zero view: chosen in the analysis dialog it takes the work area, its cursor
// shows the root it is on, the unit button redraws it, the editor button leaves it and
// the analysis button brings the plot back; pictures of it; and its texts and layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis_views/analysis_command.h"
#include "analysis_views/analysis_dialog.h"
#include "analysis_views/quantity_items.h"
#include "core/codepage860.h"
#include "editor/placement_controls.h"
#include "files/circuit_read_host.h"
#include "files/circuit_reader.h"
#include "plot/plot_colours.h"
#include "plot/plot_cursor.h"
#include "support/ui/plot_fixture.h"
#include "plot/plot_layout.h"
#include "plot/pole_zero_lines.h"
#include "plot/s_plane_layout.h"
#include "plot/sweep_and_plot.h"
#include "support/golden.h"
#include "support/ui/dialog_driver.h"

namespace tirenka {
namespace {

using test::Rig;

class QuietHost : public SettingsReadHost {
public:
    using SettingsReadHost::SettingsReadHost;
    InvalidDataChoice onInvalidData(const InvalidDataReport&) override { return InvalidDataChoice::abortReading; }
};

void loadFile(Rig& rig, const std::string& path) {
    QuietHost host(rig.ctx.settings, rig.ctx.state);
    ASSERT_EQ(loadCircuitFile(path, rig.ctx.circuit, rig.ctx.settings, rig.ctx.state, host).outcome,
              LoadOutcome::Loaded);
}

void loadExample(Rig& rig, const std::string& name) {
    loadFile(rig, std::string(TIRENKA_FIXTURES_DIR) + "/../../examples/" + name + ".CIR");
}

// The dialog's item, chosen with the keys as a person would.
void choosePolesAndZeros(Rig& rig) {
    test::chooseByKeys(rig, analysisItem::PolesAndZeros);
    analysisCommand(rig.ctx, false);
}

::testing::AssertionResult viewMatches(const Rig& rig, const std::string& name) {
    return test::matchesGolden(rig.screen, "plot/" + name, 0, 0, 639, 437);
}

// Where the cursor must stand to be on a root.
PlanePoint placeOf(const Rig& rig, Complex root) {
    return SPlaneLayout::of(rig.ctx.plot.poleZero.roots).place(root);
}

void moveTo(Rig& rig, PlanePoint p) {
    rig.ctx.pointer.x = p.x;
    rig.ctx.pointer.y = p.y;
    plotPointerHandler(rig.ctx);
}

TEST(PoleZeroView, DialogItemShowsTheRootsAndTheCursorReadsThem) {
    Rig rig;
    loadExample(rig, "TWINTNOT");
    choosePolesAndZeros(rig);
    ASSERT_FALSE(rig.ctx.state.editorMode);
    ASSERT_TRUE(rig.ctx.plot.poleZero.shown);
    EXPECT_EQ(rig.ctx.plot.poleZero.roots.zeros.size(), 2u);
    EXPECT_TRUE(viewMatches(rig, "pole_zero_twin_t"));
    // On the upper zero, its values; off every root, none.
    moveTo(rig, placeOf(rig, rig.ctx.plot.poleZero.roots.zeros[1]));
    EXPECT_EQ(rig.ctx.plot.poleZero.hovered, 3);
    EXPECT_TRUE(viewMatches(rig, "pole_zero_twin_t_cursor"));
    moveTo(rig, {s_plane::CentreX + 40, s_plane::CentreY - 40});
    EXPECT_EQ(rig.ctx.plot.poleZero.hovered, -1);
    EXPECT_TRUE(viewMatches(rig, "pole_zero_twin_t"));
}

TEST(PoleZeroView, UnstablePoleIsRedAndSaidInPortuguese) {
    Rig rig;
    test::rcLowPass(rig.ctx, "-1e3", "1e-6");
    rig.ctx.settings.language = Language::Portuguese;
    choosePolesAndZeros(rig);
    ASSERT_TRUE(rig.ctx.plot.poleZero.shown);
    ASSERT_EQ(rig.ctx.plot.poleZero.roots.poles.size(), 1u);
    EXPECT_GT(rig.ctx.plot.poleZero.roots.poles[0].re, 0);
    EXPECT_TRUE(viewMatches(rig, "pole_zero_unstable_pt"));
}

TEST(PoleZeroView, UnitButtonRedrawsItEditorButtonLeavesItAnalysisButtonPlots) {
    Rig rig;
    loadExample(rig, "SALLENKY");
    choosePolesAndZeros(rig);
    ASSERT_TRUE(rig.ctx.plot.poleZero.shown);
    rig.ctx.settings.frequencyUnit = FrequencyUnit::radiansPerSecond;
    redrawShownPlot(rig.ctx);
    EXPECT_TRUE(rig.ctx.plot.poleZero.shown);
    EXPECT_TRUE(viewMatches(rig, "pole_zero_sallen_key_rad"));
    editorButtonClicked(rig.ctx);
    EXPECT_TRUE(rig.ctx.state.editorMode);
    analysisCommand(rig.ctx, true);
    EXPECT_FALSE(rig.ctx.state.editorMode);
    EXPECT_FALSE(rig.ctx.plot.poleZero.shown);
}

// The message box that the item brings, read and answered.
std::string messageOfTheItem(Rig& rig) {
    test::chooseByKeys(rig, analysisItem::PolesAndZeros);
    std::string shown;
    rig.backend.call([&] {
        test::waitForDialog(rig);
        shown = cp860ToUtf8(rig.ctx.gfx.dialogs.item(1).text);
    });
    test::dismissMessage(rig);
    analysisCommand(rig.ctx, false);
    return shown;
}

TEST(PoleZeroView, SaysWhyThereIsNothingToShow) {
    {
        // Clusters of nearly equal poles that the solver does not confirm.
        Rig rig;
        loadFile(rig, test::fixturePath("cli/ladder38.cir"));
        EXPECT_EQ(messageOfTheItem(rig), "Poles and zeros inexact");
        EXPECT_TRUE(rig.ctx.state.editorMode);
        EXPECT_FALSE(rig.ctx.plot.poleZero.shown);
    }
    {
        // Node 1 is the source's: its impedance is a short at every frequency.
        Rig rig;
        test::rcLowPass(rig.ctx);
        rig.ctx.settings.language = Language::Portuguese;
        rig.ctx.settings.quantity = PlotQuantity::impedance;
        rig.ctx.settings.analysisNode = 1;
        EXPECT_EQ(messageOfTheItem(rig), "Grandeza nula");
        EXPECT_FALSE(rig.ctx.plot.poleZero.shown);
    }
}

TEST(PoleZeroView, ListGivesKHOfSAndEachPairOnce) {
    PoleZeros roots;
    roots.poles = {{-5000, -5000}, {-5000, 5000}, {-1e4, 0}};
    roots.zeros = {{0, 0}, {0, 0}};
    roots.cancelled = {{-10, 0}};
    roots.gain = 5e7;
    EXPECT_EQ(poleZeroListLines(roots, FrequencyUnit::hertz, Language::English, 36),
              (std::vector<std::string>{
                  "K = 5.000000E+07",
                  "H(s) = K N(s) / D(s)",
                  "N(s) = s^2",
                  "D(s) = (s^2+1.000E+04s+5.000E+07)",
                  "       (s+1.000E+04)",
                  "Poles",
                  "x f = 1.125E+03  Q = 7.071E-01",
                  "x s = -1.000E+04",
                  "Zeros",
                  "o s = 0.000E+00",
                  "o s = 0.000E+00",
                  "Cancelled",
                  "= s = -1.000E+01",
              }));
    roots.gain.reset();
    roots.poles.clear();
    const std::vector<std::string> pt = poleZeroListLines(roots, FrequencyUnit::hertz, Language::Portuguese, 36);
    EXPECT_EQ(pt[0], "K = Fora do alcance");
    EXPECT_EQ(pt[3], "D(s) = 1");
    EXPECT_EQ(pt[4], "Sem polos finitos");
}

TEST(PoleZeroView, PlaneKeepsTheAngleAndPutsEachDecadeOnItsRing) {
    const SPlaneLayout layout = SPlaneLayout::fit({{-1e2, 0}, {0, 3e5}});
    EXPECT_EQ(layout.lowDecade(), 2);
    EXPECT_EQ(layout.highDecade(), 6);
    EXPECT_EQ(layout.ringRadius(6), s_plane::Radius);
    const PlanePoint origin = layout.place({0, 0});
    EXPECT_EQ(origin.x, s_plane::CentreX);
    EXPECT_EQ(origin.y, s_plane::CentreY);
    // -100 on the innermost ring, left of the centre; 1e4 j on the third, straight up.
    const PlanePoint left = layout.place({-1e2, 0});
    EXPECT_EQ(left.x, s_plane::CentreX - layout.ringRadius(2));
    EXPECT_EQ(left.y, s_plane::CentreY);
    const PlanePoint up = layout.place({0, 1e4});
    EXPECT_EQ(up.x, s_plane::CentreX);
    EXPECT_EQ(up.y, s_plane::CentreY - layout.ringRadius(4));
    EXPECT_LT(layout.ringRadius(2), layout.ringRadius(3));
}

}  // namespace
}  // namespace tirenka

namespace tirenka {
namespace {

// Pixels of the colour on rows y1..y2 across the plot's frequency axis.
int marksOfColour(const Rig& rig, int colour, int y1, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) n += test::countInRow(rig.screen, y, PlotLayout{}.left, PlotLayout{}.right, colour);
    return n;
}

TEST(PoleZeroMarks, StandOnTheFrequencyAxisOnlyWhenAsked) {
    Rig rig;
    loadExample(rig, "TWINTNOT");
    const PlotLayout layout = PlotLayout::forPhaseShown(rig.ctx.settings.showPhase);
    const int top = layout.gainBottom - 8, bottom = layout.gainBottom - 1;
    analysisCommand(rig.ctx, true);
    EXPECT_EQ(marksOfColour(rig, plotColour::Pole, layout.gainTop, layout.gainBottom), 0);
    // Turned on in the dialog, they come with the next plot.
    test::chooseByKeys(rig, quantityItem::PoleZeroMarks);
    rig.backend.call([&] { test::waitForDialog(rig); }).keys({key::Escape});
    analysisCommand(rig.ctx, false);
    ASSERT_TRUE(rig.ctx.settings.poleZeroMarks);
    analysisCommand(rig.ctx, true);
    // Poles at w0 (2 -+ sqrt 3) and the zero pair at w0 = 1e4 rad/s, in hertz.
    const PlotRanges ranges = PlotRanges::of(rig.ctx.settings);
    const double w0 = 1e4;
    for (double omega : {w0 * (2 - std::sqrt(3.0)), w0 * (2 + std::sqrt(3.0))}) {
        const int x = frequencyColumn(layout, omega / (2 * M_PI), ranges, false);
        EXPECT_GT(test::countInColumn(rig.screen, x, top, bottom, plotColour::Pole), 0) << omega;
    }
    const int zero = frequencyColumn(layout, w0 / (2 * M_PI), ranges, false);
    EXPECT_GT(test::countInColumn(rig.screen, zero, top, bottom, plotColour::Zero), 0);
    EXPECT_EQ(marksOfColour(rig, plotColour::Pole, top, bottom), 2 * 8);
    EXPECT_TRUE(viewMatches(rig, "pole_zero_marks_twin_t"));
}

}  // namespace
}  // namespace tirenka
