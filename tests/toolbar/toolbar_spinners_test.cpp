/*
 * Tests the toolbar's analysis node and resolution spinners. One test checks that resetting the
 * node gives a notice only when the node changes. The other checks that very large values, in both
 * languages, are drawn without spilling to the right of each control's area.
 */
#include "toolbar/toolbar_spinners.h"

#include <gtest/gtest.h>

#include "support/rig.h"
#include "support/ui/dialog_driver.h"
#include "toolbar/toolbar.h"

namespace tirenka {
namespace {

using test::Rig;

TEST(AnalysisNode, AnEditResetsItToOneWithANoticeOnlyWhenItMoves) {
    Rig rig;
    rig.ctx.settings.analysisNode = 1;
    showAnalysisNodeChange(rig.ctx, resetAnalysisNode(rig.ctx.settings));
    EXPECT_EQ(rig.backend.beeps(), 0);
    EXPECT_EQ(rig.backend.polls(), 0);  // no notice waited for a click

    rig.ctx.settings.analysisNode = 3;
    // The dismiss step is queued before the notice is shown, because showAnalysisNodeChange waits
    // inside the message box until the script answers it.
    test::dismissMessage(rig);
    showAnalysisNodeChange(rig.ctx, resetAnalysisNode(rig.ctx.settings));
    EXPECT_EQ(rig.ctx.settings.analysisNode, 1);
    EXPECT_EQ(rig.backend.beeps(), 1);
}

// A file may hold a node or resolution far outside its range; the toolbar stays whole.
TEST(ToolbarSpinners, AHugeValueStaysInsideItsArea) {
    for (Language language : {Language::English, Language::Portuguese}) for (double huge : {1e9, 1e303}) {
        Rig rig;
        rig.ctx.settings.language = language;
        rig.ctx.settings.analysisNode = huge;
        rig.ctx.settings.resolution = huge;
        showAnalysisNode(rig.ctx, SpinnerMode::Draw);
        showResolution(rig.ctx, SpinnerMode::Draw);
        for (Control c : {Control::AnalysisNode, Control::Resolution}) {
            const ScreenRect& a = toolbarControl(c).area;
            // Each pixel from just right of the area to the screen's right edge, across the area's
            // rows, must stay 0.
            for (int x = a.x2 + 1; x < 640; ++x)
                for (int y = a.y1; y <= a.y2; ++y) ASSERT_EQ(rig.screen.pixel(x, y), 0) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace tirenka
