/*
 * Checks the bevelled drawing primitives pixel by pixel on a fresh headless Rig: panels, frames,
 * caption buttons, toggle pairs, a titled panel and file buttons. The expected pixels use palette
 * indices: 15 for the light edge, 8 for the dark edge, 7 for a raised face, 1 for a sunken face,
 * and 0 for background left untouched. Most tests probe single pixels or compare two captured
 * regions, and the last one compares a composed picture with a stored golden image.
 */
#include "toolkit/panels.h"

#include <gtest/gtest.h>

#include "support/golden.h"
#include "support/rig.h"

namespace tirenka {
namespace {

using test::Rig;

// One expected pixel, given as its position and palette index.
struct Px {
    int x, y, colour;
};

// Checks each listed pixel and reports the coordinates of any mismatch, so one call can cover
// corners, edges, face and the ring of untouched pixels just outside.
void expectPixels(const platform::Screen& screen, std::initializer_list<Px> pixels) {
    for (const Px& p : pixels) EXPECT_EQ(screen.pixel(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
}

// A raised panel is light (15) on the top and left, dark (8) on the bottom and right, with face 7.
// A sunken panel swaps the edge colours and fills with 1. The second draw over the same rectangle
// must fully replace the first.
TEST(Panel, RaisedAndSunkenSwapEdgesAndFace) {
    Rig rig;
    drawPanel(rig.ctx.gfx, 10, 20, 30, 40, true);
    // The bottom edge is drawn last, so it owns the bottom-left corner.
    expectPixels(rig.screen, {{10, 20, 15}, {30, 20, 8}, {10, 40, 8}, {30, 40, 8}, {20, 20, 15}, {10, 30, 15},
                              {30, 30, 8}, {20, 40, 8}, {20, 30, 7}, {11, 21, 7}, {29, 39, 7}, {9, 30, 0},
                              {31, 30, 0}, {20, 41, 0}});
    drawPanel(rig.ctx.gfx, 10, 20, 30, 40, false);
    expectPixels(rig.screen, {{10, 20, 8}, {30, 20, 15}, {10, 40, 15}, {30, 40, 15}, {20, 30, 1}, {20, 40, 15}});
    EXPECT_EQ(rig.ctx.painter.color(), 15);  // left at the second edge colour
    EXPECT_EQ(rig.ctx.painter.fillColor(), 1);
}

// Redrawing over an identical panel must give the same pixels in a 60 x 30 region that covers the
// panel and its margin.
TEST(Panel, DrawingTheSameStateTwiceGivesTheSamePixels) {
    Rig rig;
    drawPanel(rig.ctx.gfx, 5, 5, 50, 25, true);
    platform::SavedImage first = rig.ctx.painter.getImage(0, 0, 60, 30);
    drawPanel(rig.ctx.gfx, 5, 5, 50, 25, true);
    EXPECT_EQ(rig.ctx.painter.getImage(0, 0, 60, 30).pixels, first.pixels);
}

// Depth 0 draws only the outermost one-pixel rectangle, in white. The pixels just inside it, (11,
// 11) and (39, 29), and the centre stay 0.
TEST(Frame, DepthZeroIsOneWhiteLinePairEachSide) {
    Rig rig;
    drawFrame(rig.ctx.gfx, 10, 10, 40, 30, 0);
    expectPixels(rig.screen, {{10, 10, 15}, {25, 10, 15}, {10, 20, 15}, {40, 10, 15}, {40, 20, 15}, {25, 30, 15},
                              {11, 11, 0}, {39, 29, 0}, {25, 20, 0}});
}

// On a 639 x 437 frame, row 0 and column 0 are white and rows or columns 1 to 3 are grey 7. The
// right side is grey at 639 and white at 636, and the bottom is grey at 437 and white at 434. Row
// 4 and column 635 stay 0, so the frame is four pixels thick.
TEST(Frame, DepthThreeHasWhiteOutsideTopLeftAndInsideBottomRight) {
    Rig rig;
    drawFrame(rig.ctx.gfx, 0, 0, 639, 437, 3);
    expectPixels(rig.screen, {{100, 0, 15}, {100, 1, 7}, {100, 3, 7}, {0, 100, 15}, {3, 100, 7},
                              {639, 100, 7}, {636, 100, 15}, {100, 437, 7}, {100, 434, 15}, {100, 4, 0},
                              {635, 100, 0}});
}

// The first button is pressed when the flag is true. Each button's top-left pixel tells sunken (8)
// from raised (15).
TEST(TogglePair, ChoiceDecidesWhichButtonIsPressed) {
    Rig rig;
    drawTogglePair(rig.ctx.gfx, {"Vt", 292, 443}, {"dB", 292, 461}, true);
    EXPECT_EQ(rig.screen.pixel(292, 443), 8);   // A sunken: dark top-left edge
    EXPECT_EQ(rig.screen.pixel(292, 461), 15);  // B raised
    drawTogglePair(rig.ctx.gfx, {"Vt", 292, 443}, {"dB", 292, 461}, false);
    EXPECT_EQ(rig.screen.pixel(292, 443), 15);
    EXPECT_EQ(rig.screen.pixel(292, 461), 8);
}

// In the small horizontal font the width is the text width plus 8 and the height is the text
// height plus 5. Two hundred W's push the width past 255, and the result is that sum modulo 256.
TEST(CaptionButton, SizeFollowsTheTextAndWrapsAtEightBits) {
    Rig rig;
    rig.ctx.gfx.useSmallFont(platform::TextDirection::Horizontal);
    std::string caption = "Ver";
    EXPECT_EQ(captionButtonWidth(rig.ctx.gfx, caption), rig.ctx.painter.textWidth(caption) + 8);
    EXPECT_EQ(captionButtonHeight(rig.ctx.gfx, caption), rig.ctx.painter.textHeight(caption) + 5);
    std::string wide(200, 'W');
    int width = rig.ctx.painter.textWidth(wide);
    ASSERT_GT(width + 8, 255);
    EXPECT_EQ(captionButtonWidth(rig.ctx.gfx, wide), (width + 8) % 256);
}

// The raised button at x 10 and the pressed one at x 100 are compared over regions offset by 91 in
// x and 1 in y (15,11 against 106,12). Only whether a pixel is black is compared, because the face
// colours behind the caption differ.
TEST(CaptionButton, CaptionMovesWithTheFaceAndTheDefaultStyleComesBack) {
    Rig rig;
    drawCaptionButton(rig.ctx.gfx, 10, 10, "Inc", false);
    platform::SavedImage raised = rig.ctx.painter.getImage(15, 11, 30, 18);
    drawCaptionButton(rig.ctx.gfx, 100, 10, "Inc", true);
    platform::SavedImage pressed = rig.ctx.painter.getImage(106, 12, 121, 19);
    // The same caption pixels, one pixel right and down, black on either face.
    ASSERT_EQ(raised.pixels.size(), pressed.pixels.size());
    for (size_t i = 0; i < raised.pixels.size(); ++i)
        EXPECT_EQ(raised.pixels[i] == 0, pressed.pixels[i] == 0) << i;
    EXPECT_EQ(rig.ctx.painter.textStyle().font, 3);
}

// Draws one of each primitive side by side, including a title with bytes above 127 and both states
// of the files button. The area from (0, 0) to (439, 89) is then compared with the stored picture
// named toolkit/primitives.
TEST(Primitives, GoldenPicture) {
    Rig rig;
    Graphics& g = rig.ctx.gfx;
    drawPanel(g, 4, 4, 90, 40, true);
    drawPanel(g, 100, 4, 186, 40, false);
    drawFrame(g, 196, 4, 280, 40, 3);
    drawFrame(g, 290, 4, 374, 40, 0);
    drawCaptionButton(g, 10, 60, "Inc", false);
    drawCaptionButton(g, 50, 60, "Inc", true);
    drawTogglePair(g, {"Lg", 100, 52}, {"Ln", 100, 70}, true);
    drawTitledPanel(g, 140, 52, 200, 20, 0, 55, "Aten\x87\x84o", 0, true);
    drawFilesButton(g, 360, 52, 24, false);
    drawFilesButton(g, 400, 52, 24, true);
    EXPECT_TRUE(test::matchesGolden(rig.screen, "toolkit/primitives", 0, 0, 439, 89));
}

}  // namespace
}  // namespace tirenka
