/*
 * Tests paintScreen, which turns palette-indexed screen memory into 32-bit 0xAARRGGBB words
 * through the current palette registers, and drawArrow, which lays the mouse pointer over that
 * converted frame without touching the Screen. PaddedFrame gives a frame whose rows are 7 words
 * longer than the screen and fills every word with a guard value. Any write past a row's visible
 * width then shows up as a changed guard word.
 */
#include "platform/sdl/frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/pointer_arrow.h"

namespace tirenka::platform {
namespace {

constexpr uint32_t Guard = 0x12345678u;
constexpr int Pitch = Screen::Width + 7;  // a texture row may be longer than the screen's

struct PaddedFrame {
    // Pitch * Height words, all set to Guard; view() exposes only the first Screen::Width words of
    // each row.
    std::vector<uint32_t> words = std::vector<uint32_t>(static_cast<size_t>(Pitch) * Screen::Height, Guard);
    FrameView view() { return FrameView{words.data(), Screen::Width, Screen::Height, Pitch}; }
    // Scans only the 7 spare words at the end of each row, which nothing should ever write.
    bool paddingIntact() const {
        for (int y = 0; y < Screen::Height; ++y)
            for (int x = Screen::Width; x < Pitch; ++x)
                if (words[static_cast<size_t>(y) * Pitch + x] != Guard) return false;
        return true;
    }
};

TEST(Frame, ShowsEveryPixelThroughTheCurrentPalette) {
    Screen screen;
    screen.clear(1);
    screen.setPixel(0, 0, 15);
    screen.setPixel(639, 479, 12);
    screen.setRegister(63, 51, 51, 51);  // colour 15 becomes light grey
    PaddedFrame frame;
    paintScreen(screen, frame.view());
    // 0xcf is 207 = (51 << 2) | (51 >> 4), the 6-bit level widened to 8 bits, with alpha 0xff in
    // the top byte.
    EXPECT_EQ(frame.view().at(0, 0), 0xffcfcfcfu);
    EXPECT_EQ(frame.view().at(639, 479), 0xffff5555u);  // EGA light red
    // A pixel left at colour 1 by clear(1) shows the default palette's entry for that colour.
    EXPECT_EQ(frame.view().at(320, 240), 0xff0000aau);  // EGA blue
    EXPECT_TRUE(frame.paddingIntact());
}

// For every Fill pixel of the arrow, all four neighbours are checked, including neighbours just
// outside the arrow's box.
TEST(PointerArrow, OutlineNeverLetsTheWhiteTouchTheBackground) {
    for (int row = 0; row < ArrowHeight; ++row) {
        for (int column = 0; column < ArrowWidth; ++column) {
            if (arrowPixel(column, row) != ArrowPixel::Fill) continue;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                EXPECT_NE(arrowPixel(column + dx, row + dy), ArrowPixel::Clear) << column << ", " << row;
        }
    }
}

TEST(PointerArrow, TipSitsOnThePointerAndTheRestStaysUntouched) {
    Screen screen;
    screen.clear(2);
    PaddedFrame frame;
    paintScreen(screen, frame.view());
    // The expected background is read back from the converted frame instead of being written out
    // as a constant.
    const uint32_t green = frame.view().at(0, 0);
    drawArrow(frame.view(), 100, 50);
    EXPECT_EQ(frame.view().at(100, 50), 0xff000000u);  // the tip
    EXPECT_EQ(frame.view().at(101, 55), 0xffffffffu);  // inside
    EXPECT_EQ(frame.view().at(99, 50), green);
    EXPECT_EQ(frame.view().at(101, 50), green);
    // The pixels one step past the arrow's width and height must still be background.
    EXPECT_EQ(frame.view().at(100 + ArrowWidth, 60), green);
    EXPECT_EQ(frame.view().at(100, 50 + ArrowHeight), green);
    for (int y = 0; y < Screen::Height; ++y) EXPECT_EQ(screen.pixel(100, y), 2) << "screen memory stays as drawn";
}

TEST(PointerArrow, IsClippedAtEveryEdge) {
    // Positions at the last pixel, near the bottom-right, wholly or partly off the top-left and
    // the left, and one row below the bottom.
    for (Point at : {Point{639, 479}, Point{635, 470}, Point{-5, -8}, Point{-20, 200}, Point{300, 480}}) {
        PaddedFrame frame;
        drawArrow(frame.view(), at.x, at.y);
        EXPECT_TRUE(frame.paddingIntact()) << at.x << ", " << at.y;
    }
    PaddedFrame corner;
    drawArrow(corner.view(), 639, 479);
    // At the bottom-right pixel only the tip fits on the frame, and it is still drawn.
    EXPECT_EQ(corner.view().at(639, 479), 0xff000000u);
}

}  // namespace
}  // namespace tirenka::platform
