#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "toolkit/dialog.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using test::Rig;

struct Placement {
    int wishX, wishY;
    int width, height;
    int contentX, contentY;
};

// Content corner for a wished position: 30 to the right and below, 20 at a time back
// inside the screen, out of the band along the top-left edge, on 16-bit unsigned values.
TEST(DialogPlacement, ContentCornerFollowsTheScreenLimits) {
    const Placement cases[] = {
        {220, 200, 300, 192, 250, 170},  // three steps up: 170 + 192 + 14 = 376
        {600, 400, 100, 32, 490, 330},   // pushed left and up
        {0, 20, 50, 16, 60, 80},         // out of the band along the top-left edge
        {225, 200, 580, 16, 45, 230},    // pulled into the band, then pushed out of it
        {220, 200, 600, 400, -10, -50},  // pulled past the edge: wraps and stays there
    };
    for (const Placement& c : cases) {
        Rig rig;
        test::paintPattern(rig.screen);
        const auto before = test::snapshot(rig.screen);
        Graphics& g = rig.ctx.gfx;
        g.dialogs.width = c.width;
        g.dialogs.height = c.height;
        int x = c.wishX, y = c.wishY;
        SavedRegion saved;
        placeDialog(g, x, y, "Title", saved);
        SCOPED_TRACE(testing::Message() << "wish (" << c.wishX << ", " << c.wishY << ")");
        EXPECT_EQ(x, c.contentX - 7);
        EXPECT_EQ(y, c.contentY - 7);
        EXPECT_EQ(static_cast<int16_t>(saved.x), c.contentX - 14);
        EXPECT_EQ(static_cast<int16_t>(saved.y), c.contentY - 14);
        closeDialog(g, saved);
        EXPECT_TRUE(test::snapshot(rig.screen) == before) << "the screen is not as it was";
        EXPECT_TRUE(saved.empty());
    }
}

TEST(DialogPlacement, FrameInnerPanelAndTitleBarStandAroundTheContent) {
    Rig rig;
    test::paintPattern(rig.screen);
    Graphics& g = rig.ctx.gfx;
    g.dialogs.width = 120;
    g.dialogs.height = 48;
    int x = 100, y = 100;
    SavedRegion saved;
    placeDialog(g, x, y, "Title", saved);
    const int cx = 130, cy = 130, w = 120, h = 48, t = g.dialogs.titleHeight;
    ASSERT_GT(t, 0);
    const platform::Screen& s = rig.screen;
    EXPECT_EQ(s.pixel(cx - 14, cy - 14), colour::White);  // outer frame, raised
    EXPECT_EQ(s.pixel(cx + w + 14, cy + h + 14), colour::DarkGrey);
    EXPECT_EQ(s.pixel(cx - 10, cy + 20), colour::LightGrey);
    EXPECT_EQ(s.pixel(cx - 7, cy - 7), colour::DarkGrey);  // inner panel, sunken
    EXPECT_EQ(s.pixel(cx + w + 7, cy + h + 7), colour::White);
    EXPECT_EQ(s.pixel(cx + w, cy + h), colour::Grey);
    EXPECT_EQ(s.pixel(cx - 14, cy - 14 - 3 * t), colour::White);  // title bar, raised
    EXPECT_EQ(s.pixel(cx + w + 14, cy - 14 - t), colour::DarkGrey);
    const auto gapRow = cy - 14 - t + 1;  // between title bar and frame the screen shows through
    for (int px = cx - 14; px <= cx + w + 14; px += 7) {
        uint8_t pattern = static_cast<uint8_t>((px * 7 + gapRow * 13 + (px / 5) * (gapRow / 3)) % 16);
        EXPECT_EQ(s.pixel(px, gapRow), pattern) << "x " << px;
    }
    EXPECT_EQ(rig.ctx.painter.color(), colour::DarkGrey);  // item texts are drawn in it
    closeDialog(g, saved);
}

TEST(DialogPlacement, AHundredRowsTallDialogOpensAndClosesOffTheScreenEdge) {
    Rig rig;
    test::paintPattern(rig.screen);
    const auto before = test::snapshot(rig.screen);
    int x = 220, y = 200;
    SavedRegion saved;
    openDialog(rig.ctx.gfx, x, y, "Tall", std::string(150, '!'), saved);
    EXPECT_EQ(rig.ctx.gfx.dialogs.height, 1600);
    closeDialog(rig.ctx.gfx, saved);
    EXPECT_TRUE(test::snapshot(rig.screen) == before);
}

}  // namespace
}  // namespace tirenka
