/*
 * Calls the toolbar handlers directly on a rig and checks the setting each one writes, which
 * button of its pair shows as pressed, whether the computed results are invalidated, and how the
 * spinners step. Button state is read from single pixels. The last test compares a cropped strip
 * of the toolbar, drawn in Portuguese, with a golden picture.
 */
#include "shell/toolbar_controls.h"

#include <gtest/gtest.h>

#include "support/golden.h"
#include "support/rig.h"

namespace tirenka {
namespace {

using test::Rig;

bool pressedAt(const Rig& rig, int x, int y) { return rig.screen.pixel(x, y) == 8; }  // sunken top-left edge

TEST(TogglePairs, EachHandlerSetsItsValueAndPressesItsButton) {
    struct Case {
        void (*handler)(Context&);
        int x, y;        // the button that must be pressed
        int otherY;      // its partner, raised
    } cases[] = {
        {selectShift, 93, 443, 461},        {selectZoom, 93, 461, 443},   {selectVolt, 292, 443, 461},
        {selectDecibel, 292, 461, 443},     {selectLogarithmic, 268, 443, 461}, {selectLinear, 268, 461, 443},
        {selectRadians, 244, 443, 461},     {selectHertz, 244, 461, 443}, {selectInclude, 523, 443, 461},
        {selectDelete, 523, 461, 443},
    };
    Rig rig;
    // All cases share one rig, so each one also proves that its handler raises the partner pressed
    // just before: selectZoom after selectShift must lift the button at 93,443.
    for (const Case& c : cases) {
        c.handler(rig.ctx);
        EXPECT_TRUE(pressedAt(rig, c.x, c.y)) << c.x << "," << c.y;
        EXPECT_FALSE(pressedAt(rig, c.x, c.otherY)) << c.x << "," << c.otherY;
    }
    const Settings& s = rig.ctx.settings;
    // In each pair the handler run last decides the stored value.
    selectShift(rig.ctx);
    selectVolt(rig.ctx);
    selectLinear(rig.ctx);
    selectRadians(rig.ctx);
    selectDelete(rig.ctx);
    EXPECT_EQ(s.rangeMode, RangeMode::shift);
    EXPECT_EQ(s.moduleUnit, ModuleUnit::volt);
    EXPECT_EQ(s.frequencyAxis, AxisScale::linear);
    EXPECT_EQ(s.frequencyUnit, FrequencyUnit::radiansPerSecond);
    EXPECT_EQ(s.editAction, EditAction::remove);
}

TEST(TogglePairs, FrequencyChoicesInvalidateTheResultsEvenWhenUnchanged) {
    // Each handler gets a fresh rig with the results marked valid; only the four frequency choices
    // invalidate them, even when they pick the side already set.
    for (auto handler : {selectLogarithmic, selectLinear, selectRadians, selectHertz}) {
        Rig rig;
        rig.ctx.state.resultsValid = true;
        handler(rig.ctx);
        EXPECT_FALSE(rig.ctx.state.resultsValid);
    }
    for (auto handler : {selectShift, selectZoom, selectVolt, selectDecibel, selectInclude, selectDelete}) {
        Rig rig;
        rig.ctx.state.resultsValid = true;
        handler(rig.ctx);
        EXPECT_TRUE(rig.ctx.state.resultsValid);
    }
}

TEST(TogglePairs, LogarithmicMovesAZeroInitialFrequencyOnly) {
    Rig rig;
    rig.ctx.settings.initialFrequency = 0;
    // Zero cannot lie on a logarithmic axis, so it moves to 1e-6; a nonzero start such as 5 is
    // kept.
    selectLogarithmic(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.initialFrequency, 1e-6);
    rig.ctx.settings.initialFrequency = 5;
    selectLogarithmic(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.initialFrequency, 5);
}

TEST(WireMode, ButtonFollowsTheModeWithoutWaitingForRelease) {
    Rig rig;
    rig.backend.press();  // a held button must not block the redraw
    toggleWireMode(rig.ctx);
    EXPECT_TRUE(rig.ctx.settings.wireMode);
    EXPECT_TRUE(pressedAt(rig, 370, 443));
    toggleWireMode(rig.ctx);
    EXPECT_FALSE(rig.ctx.settings.wireMode);
    EXPECT_FALSE(pressedAt(rig, 370, 443));
    // Zero polls shows the redraw never reads the pointer, so a held button cannot stall it.
    EXPECT_EQ(rig.backend.polls(), 0);
}

TEST(AnalysisNode, AnEditResetsItToOneWithANoticeOnlyWhenItMoves) {
    Rig rig;
    rig.ctx.settings.analysisNode = 1;
    rig.backend.idle().click(300, 300);
    // With the node already 1 there is nothing to reset, so no notice and no beep; the click
    // scripted above is left for the notice in the second half.
    showAnalysisNode(rig.ctx, -1);
    EXPECT_EQ(rig.backend.beeps(), 0);

    rig.ctx.settings.analysisNode = 3;
    showAnalysisNode(rig.ctx, -1);  // the notice waits for the scripted click
    EXPECT_EQ(rig.ctx.settings.analysisNode, 1);
    EXPECT_EQ(rig.backend.beeps(), 1);
}

TEST(AnalysisNode, TheSpinnerStepsWithinTheNodesAndInvalidatesOnChange) {
    Rig rig;
    rig.ctx.circuit.nodeCount = 2;
    // With two nodes, x 185 is over the > arrow: the first click steps to 2 and invalidates, and
    // the second, at the last node, changes nothing.
    showAnalysisNode(rig.ctx, 0);
    rig.ctx.state.resultsValid = true;
    rig.ctx.pointer.x = 185;  // over ">"
    rig.backend.idle();
    analysisNodeClicked(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.analysisNode, 2);
    EXPECT_FALSE(rig.ctx.state.resultsValid);
    rig.ctx.state.resultsValid = true;
    analysisNodeClicked(rig.ctx);  // at the last node: refused
    EXPECT_EQ(rig.ctx.settings.analysisNode, 2);
    EXPECT_TRUE(rig.ctx.state.resultsValid);
}

TEST(Resolution, ShowingItInvalidatesTheResults) {
    Rig rig;
    rig.ctx.state.resultsValid = true;
    // This call invalidates the results and leaves the resolution at 10.
    showResolution(rig.ctx, 1);
    EXPECT_FALSE(rig.ctx.state.resultsValid);
    EXPECT_EQ(rig.ctx.settings.resolution, 10);
}

TEST(ToolbarControls, GoldenPictureInPortuguese) {
    Rig rig;
    rig.ctx.settings.language = Portuguese;
    rig.ctx.circuit.nodeCount = 5;
    rig.ctx.settings.analysisNode = 3;
    showAnalysisNode(rig.ctx, 0);
    showResolution(rig.ctx, 1);
    selectZoom(rig.ctx);
    selectHertz(rig.ctx);
    selectLogarithmic(rig.ctx);
    selectDecibel(rig.ctx);
    selectInclude(rig.ctx);
    toggleWireMode(rig.ctx);
    // The inclusive rectangle from 80,438 to 560,479 is a strip 481 by 42 pixels.
    EXPECT_TRUE(test::matchesGolden(rig.screen, "shell/toolbar_controls_pt", 80, 438, 560, 479));
}

}  // namespace
}  // namespace tirenka
