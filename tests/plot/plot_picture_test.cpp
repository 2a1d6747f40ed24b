// The plot made without the screen, for pictures of it: its shapes, drawn, are the
// screen's plot after the analysis button, pixel for pixel.
#include "plot/plot_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "analysis/analysis_setup.h"
#include "plot/held_curves.h"
#include "plot/overlay_curves.h"
#include "plot/plot_colours.h"
#include "plot/plot_layout.h"
#include "plot/shape_drawing.h"
#include "plot/sweep_and_plot.h"
#include "support/ui/plot_fixture.h"

namespace tirenka {
namespace {

using test::at;
using test::place;
using test::Rig;

// A current source into L and C in parallel, which cancel at 100 rad/s: a column of the
// plot from 50 to 600 rad/s at every tenth column.
void parallelTank(Context& ctx) {
    // L1 and C1 both join at(2,5) to at(2,3), so they sit in parallel across the source. The
    // source's end at(2,3) is grounded.
    place(ctx.circuit, test::CurrentSource, {at(2, 3), at(2, 5)}, {"1", "AC"}, "I1");
    place(ctx.circuit, test::Inductor, {at(2, 5), at(2, 3)}, {"0.01"}, "L1");
    place(ctx.circuit, test::Capacitor, {at(2, 5), at(2, 3)}, {"0.01"}, "C1");
    test::ground(ctx.circuit, at(2, 3));
    Settings& s = ctx.settings;
    s.frequencyUnit = FrequencyUnit::radiansPerSecond;
    s.frequencyAxis = AxisScale::linear;
    s.initialFrequency = 50;
    s.finalFrequency = 600;
    s.resolution = 10;
    ctx.state.fileName = "TANK";
}

void rc(Context& ctx) { test::rcLowPass(ctx); }

// One row of the table below. The circuit function builds the same network into both rigs. Then
// set adjusts that rig's settings.
struct PictureCase {
    const char* name;
    std::function<void(Context&)> circuit;
    std::function<void(Settings&)> set;
    // Defaults to true, so only a case whose picture is expected to come back unsolved names it.
    bool answered = true;
};

// Only the tank case has answered set to false. Its sweep crosses 100 rad/s, where L and C cancel.
// Even unsolved, its picture must still match the screen pixel for pixel.
const PictureCase Cases[] = {
    {"phase", rc, [](Settings&) {}},
    {"no phase graph", rc, [](Settings& s) { s.showPhase = false; }},
    {"volts", rc, [](Settings& s) { s.moduleUnit = ModuleUnit::volt, s.upperGain = 1.2, s.lowerGain = 0; }},
    {"clipped", rc, [](Settings& s) { s.upperGain = -10, s.lowerGain = -30; }},
    {"linear axis", rc,
     [](Settings& s) { s.frequencyAxis = AxisScale::linear, s.initialFrequency = 0, s.finalFrequency = 2000; }},
    {"ratio, continuous phase", rc,
     [](Settings& s) { s.quantity = PlotQuantity::ratio, s.phaseGraph = PhaseGraph::continuousPhase; }},
    {"impedance, group delay", rc,
     [](Settings& s) { s.quantity = PlotQuantity::impedance, s.phaseGraph = PhaseGraph::groupDelay; }},
    {"every 7th column", rc, [](Settings& s) { s.resolution = 7; }},
    {"cut short", parallelTank, [](Settings&) {}, false},
};

TEST(PlotPicture, DrawnItIsTheScreensPlot) {
    for (const PictureCase& c : Cases) {
        Rig screen, picture;
        // Both rigs are built identically, so any pixel difference can come only from the two
        // drawing paths.
        for (Context* ctx : {&screen.ctx, &picture.ctx}) {
            c.circuit(*ctx);
            // This runs after the circuit function, so a case's settings override whatever that
            // function wrote, such as the tank's linear axis.
            c.set(ctx->settings);
        }
        // The screen rig goes through the normal sweep and draw. The picture rig never calls
        // sweepAndPlot.
        ASSERT_TRUE(sweepAndPlot(screen.ctx, PlotAttendance{})) << c.name;
        const SweepStart start = startSweep(picture.ctx.circuit, picture.ctx.settings, picture.ctx.state);
        // The netlist is dereferenced below, so a start that is not usable stops this case first.
        ASSERT_TRUE(start.usable()) << c.name;
        const PlotPicture p = picturePlot(*start.netlist, picture.ctx.settings, picture.ctx.state.fileName,
                                          PlotFonts::of(picture.ctx.gfx));
        EXPECT_EQ(p.outcome.solved(), c.answered) << c.name;
        // The shapes are painted onto the second rig's screen, which is otherwise untouched, so it
        // holds nothing but the picture.
        drawShapes(picture.ctx.painter, p.shapes);
        int differing = 0, curve = 0;
        for (int y = plot_area::Y1; y <= plot_area::Y2; ++y)
            for (int x = plot_area::X1; x <= plot_area::X2; ++x) {
                // Each mismatch adds one, because the comparison converts to 0 or 1. Both loops
                // include the plot area's edges.
                differing += screen.screen.pixel(x, y) != picture.screen.pixel(x, y);
                curve += picture.screen.pixel(x, y) == plotColour::Curve;
            }
        EXPECT_EQ(differing, 0) << c.name;
        // Without this floor, two equally blank plot areas would also pass the comparison.
        EXPECT_GT(curve, 40) << c.name;
    }
}

// Held and stepped curves, under and over the live one, with their legend.
TEST(PlotPicture, WithHeldAndSteppedCurvesItIsTheScreensPlotToo) {
    Rig screen, picture;
    rc(screen.ctx);
    ASSERT_TRUE(sweepAndPlot(screen.ctx, PlotAttendance{}));
    screen.ctx.state.resultsValid = true;
    ASSERT_TRUE(holdCurve(screen.ctx));
    // R1 becomes 10000 after the first curve is held. Then R1 is stepped over 100 and 1000, giving
    // one held curve and two stepped curves under the live one.
    test::setValue(screen.ctx, "R1", "10000");
    screen.ctx.plot.compare.step = SteppedValue{"", "R1", {readTypedValue("100", 9), readTypedValue("1000", 9)}};
    ASSERT_TRUE(sweepAndPlot(screen.ctx, PlotAttendance{}));
    // The netlist is built after the second plot, so the picture sees the same circuit and
    // settings as the screen.
    const SweepStart start = startSweep(screen.ctx.circuit, screen.ctx.settings, screen.ctx.state);
    const PictureOverlays overlays{prepareOverlays(screen.ctx, *start.netlist), legendRows(screen.ctx)};
    ASSERT_EQ(overlays.curves.size(), 3u);
    // Settings and overlays come from the screen rig. Only the fonts, and the screen that is drawn
    // on, belong to the picture rig.
    const PlotPicture p = picturePlot(*start.netlist, screen.ctx.settings, screen.ctx.state.fileName,
                                      PlotFonts::of(picture.ctx.gfx), overlays);
    drawShapes(picture.ctx.painter, p.shapes);
    int differing = 0;
    std::map<int, int> colours;
    for (int y = plot_area::Y1; y <= plot_area::Y2; ++y)
        for (int x = plot_area::X1; x <= plot_area::X2; ++x) {
            differing += screen.screen.pixel(x, y) != picture.screen.pixel(x, y);
            ++colours[picture.screen.pixel(x, y)];
        }
    EXPECT_EQ(differing, 0);
    // Each overlay colour must cover more than 40 pixels, so the match really includes the held
    // curve and both stepped curves.
    for (int colour : {plotColour::Held[0], plotColour::Steps[0], plotColour::Steps[1]}) EXPECT_GT(colours[colour], 40) << colour;
}

// Nothing of a picture reaches the screen, the sweep table or the plot's state.
TEST(PlotPicture, ChangesNothingOfTheProgram) {
    Rig rig;
    rc(rig.ctx);
    const SweepStart start = startSweep(rig.ctx.circuit, rig.ctx.settings, rig.ctx.state);
    // This copies the whole screen before the picture is made, for comparison afterwards.
    const platform::Screen before = rig.screen;
    const PlotPicture p =
        picturePlot(*start.netlist, rig.ctx.settings, rig.ctx.state.fileName, PlotFonts::of(rig.ctx.gfx));
    // The check is only meaningful if shapes were actually produced.
    EXPECT_FALSE(p.shapes.empty());
    // The whole screen is compared here, not only the plot area.
    for (int y = 0; y < platform::Screen::Height; ++y)
        for (int x = 0; x < platform::Screen::Width; ++x) ASSERT_EQ(rig.screen.pixel(x, y), before.pixel(x, y));
    // The sweep table, landmarks, title and editor mode all keep the values a fresh rig has.
    EXPECT_TRUE(test::validColumns(rig.ctx).empty());
    EXPECT_FALSE(rig.ctx.plot.landmarks);
    EXPECT_TRUE(rig.ctx.plot.title.empty());
    EXPECT_TRUE(rig.ctx.state.editorMode);
}

}  // namespace
}  // namespace tirenka
