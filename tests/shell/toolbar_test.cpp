#include "toolbar/toolbar.h"

#include <gtest/gtest.h>

#include "editor/placement_controls.h"
#include "shell/control_bindings.h"
#include "shell/spinner_commands.h"
#include "support/golden.h"
#include "support/rig.h"
#include "support/ui/dialog_driver.h"
#include "toolbar/setting_pairs.h"
#include "toolbar/toolbar_spinners.h"

namespace tirenka {
namespace {

using test::Rig;

bool pressedAt(const Rig& rig, int x, int y) { return rig.screen.pixel(x, y) == 8; }  // sunken top-left edge

// What a press on the control runs, as the main loop finds it bound.
void press(Rig& rig, Control c) { controlBinding(c).press(rig.ctx); }

TEST(TogglePairs, EachHandlerSetsItsValueAndPressesItsButton) {
    struct Case {
        Control side;
        int x, y;    // the button that must be pressed
        int otherY;  // its partner, raised
    } cases[] = {
        {Control::Shift, 93, 443, 461},         {Control::Zoom, 93, 461, 443},
        {Control::Volt, 292, 443, 461},         {Control::Decibel, 292, 461, 443},
        {Control::Logarithmic, 268, 443, 461},  {Control::Linear, 268, 461, 443},
        {Control::Radians, 244, 443, 461},      {Control::Hertz, 244, 461, 443},
        {Control::Include, 523, 443, 461},      {Control::Delete, 523, 461, 443},
    };
    Rig rig;
    for (const Case& c : cases) {
        press(rig, c.side);
        EXPECT_TRUE(pressedAt(rig, c.x, c.y)) << c.x << "," << c.y;
        EXPECT_FALSE(pressedAt(rig, c.x, c.otherY)) << c.x << "," << c.otherY;
    }
    const Settings& s = rig.ctx.settings;
    for (Control c : {Control::Shift, Control::Volt, Control::Linear, Control::Radians, Control::Delete}) press(rig, c);
    EXPECT_EQ(s.rangeMode, RangeMode::shift);
    EXPECT_EQ(s.moduleUnit, ModuleUnit::volt);
    EXPECT_EQ(s.frequencyAxis, AxisScale::linear);
    EXPECT_EQ(s.frequencyUnit, FrequencyUnit::radiansPerSecond);
    EXPECT_EQ(s.editAction, EditAction::remove);
}

// The sweep table outlives every choice: a later plot, and the cursor, take from it each
// column solved at the frequency they need and solve only the others.
TEST(TogglePairs, NoChoiceThrowsTheComputedResultsAway) {
    for (Control c : {Control::Logarithmic, Control::Linear, Control::Radians, Control::Hertz, Control::Shift,
                      Control::Zoom, Control::Volt, Control::Decibel, Control::Include, Control::Delete}) {
        Rig rig;
        rig.ctx.state.resultsValid = true;
        press(rig, c);
        EXPECT_TRUE(rig.ctx.state.resultsValid) << index(c);
    }
}

TEST(TogglePairs, VoltsAndDecibelsCarryTheGainRangeOnlyWhenTheUnitChanges) {
    Rig rig;
    Settings& s = rig.ctx.settings;
    press(rig, Control::Decibel);  // already decibels
    EXPECT_EQ(s.upperGain, 80);
    EXPECT_EQ(s.lowerGain, -80);
    press(rig, Control::Volt);
    EXPECT_DOUBLE_EQ(s.upperGain, 1e4);
    EXPECT_DOUBLE_EQ(s.lowerGain, 1e-4);
    press(rig, Control::Volt);  // a second press carries nothing
    EXPECT_DOUBLE_EQ(s.upperGain, 1e4);
    press(rig, Control::Decibel);
    EXPECT_DOUBLE_EQ(s.upperGain, 80);
    EXPECT_DOUBLE_EQ(s.lowerGain, -80);
    // Other pairs leave the gains alone.
    for (Control c : {Control::Linear, Control::Radians, Control::Shift}) press(rig, c);
    EXPECT_DOUBLE_EQ(s.upperGain, 80);
    EXPECT_DOUBLE_EQ(s.lowerGain, -80);
}

TEST(TogglePairs, LogarithmicMovesAZeroInitialFrequencyOnly) {
    Rig rig;
    rig.ctx.settings.initialFrequency = 0;
    press(rig, Control::Logarithmic);
    EXPECT_EQ(rig.ctx.settings.initialFrequency, 1e-6);
    rig.ctx.settings.initialFrequency = 5;
    press(rig, Control::Logarithmic);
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
    EXPECT_EQ(rig.backend.polls(), 0);
}

TEST(AnalysisNode, TheSpinnerStepsWithinTheNodesAndInvalidatesOnChange) {
    Rig rig;
    rig.ctx.circuit.nodeCount = 2;
    showAnalysisNode(rig.ctx, SpinnerMode::Draw);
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

// Drawing the spinner (the whole screen drawn again, say) keeps the results; a press on it
// puts them out of date.
TEST(Resolution, DrawingKeepsTheResultsAndAPressInvalidatesThem) {
    Rig rig;
    rig.ctx.state.resultsValid = true;
    showResolution(rig.ctx, SpinnerMode::Draw);
    EXPECT_TRUE(rig.ctx.state.resultsValid);
    EXPECT_EQ(rig.ctx.settings.resolution, 10);
    rig.ctx.pointer.x = 185;  // over ">"
    rig.backend.idle();
    press(rig, Control::Resolution);
    EXPECT_FALSE(rig.ctx.state.resultsValid);
    EXPECT_EQ(rig.ctx.settings.resolution, 11);
}

// A control the toolbar draws itself, or one a press does nothing on, is a binding forgotten.
TEST(ToolbarControls, EveryControlIsBoundToAPressAndEveryDrawnOneToItsDrawing) {
    for (const ToolbarControl& c : toolbarControls()) {
        const ControlBinding& binding = controlBinding(c.id);
        EXPECT_EQ(binding.id, c.id);
        EXPECT_NE(binding.press, nullptr) << index(c.id);
        EXPECT_EQ(binding.draw != nullptr, c.face == Face::Drawn) << index(c.id);
    }
}

TEST(ToolbarControls, GoldenPictureInPortuguese) {
    Rig rig;
    rig.ctx.settings.language = Language::Portuguese;
    rig.ctx.circuit.nodeCount = 5;
    rig.ctx.settings.analysisNode = 3;
    showAnalysisNode(rig.ctx, SpinnerMode::Draw);
    showResolution(rig.ctx, SpinnerMode::Draw);
    for (Control c : {Control::Zoom, Control::Hertz, Control::Logarithmic, Control::Decibel, Control::Include})
        press(rig, c);
    toggleWireMode(rig.ctx);
    EXPECT_TRUE(test::matchesGolden(rig.screen, "shell/toolbar_controls_pt", 80, 438, 560, 479));
}

}  // namespace
}  // namespace tirenka
