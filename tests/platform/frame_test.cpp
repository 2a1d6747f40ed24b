/*
 * Checks the path from the indexed Screen to the pixels shown. ScreenFrame's update converts every
 * screen pixel through the current palette into 32-bit words and reports what changed in a Damage;
 * scaleBox enlarges a box of that frame into an output view, and drawArrow paints the pointer over
 * it. Damage is also tested alone, for clipping and one span per row. Outputs are PaddedFrame
 * buffers whose rows run past their width and start as Guard, so a write outside the intended area
 * changes a guard word.
 */
#include "platform/frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/letterbox.h"
#include "platform/pointer_arrow.h"
#include "platform/screen_frame.h"

namespace tirenka::platform {
namespace {

// Starting value of every padded word; pixels that must stay untouched are compared with it, so no
// colour these tests draw may equal it.
constexpr uint32_t Guard = 0x12345678u;

// A picture with rows longer than its width, so writes past a row's end show.
struct PaddedFrame {
    static constexpr int Padding = 7;
    int width, height;
    std::vector<uint32_t> words;
    // Rows are width + Padding words long and every word starts as Guard; a 4 by 3 frame holds 11
    // * 3 = 33 words.
    explicit PaddedFrame(int w = Screen::Width, int h = Screen::Height)
        : width(w), height(h), words(static_cast<size_t>(w + Padding) * h, Guard) {}
    FrameView view() { return FrameView{words.data(), width, height, width + Padding}; }
    bool paddingIntact() const {
        for (int y = 0; y < height; ++y)
            for (int x = width; x < width + Padding; ++x)
                if (words[static_cast<size_t>(y) * (width + Padding) + x] != Guard) return false;
        return true;
    }
};

void expectBox(const Box& box, Box expected) {
    EXPECT_EQ(box.x1, expected.x1);
    EXPECT_EQ(box.y1, expected.y1);
    EXPECT_EQ(box.x2, expected.x2);
    EXPECT_EQ(box.y2, expected.y2);
}

Damage updated(ScreenFrame& frame, const Screen& screen) {
    Damage damage;
    frame.update(screen, damage);
    return damage;
}

TEST(ScreenFrame, ShowsEveryPixelThroughTheCurrentPalette) {
    Screen screen;
    screen.clear(1);
    screen.setPixel(0, 0, 15);
    screen.setPixel(639, 479, 12);
    screen.setRegister(63, 51, 51, 51);  // colour 15 becomes light grey
    ScreenFrame frame;
    expectBox(updated(frame, screen).bounds(), Box{0, 0, 639, 479});
    // Six-bit register values show as eight bits: 51 becomes 51 * 4 + 51 / 16 = 207, 0xcf, under
    // an opaque top byte, and the later 0x79, 0x04080c and 0x1c follow the same rule.
    EXPECT_EQ(frame.view().at(0, 0), 0xffcfcfcfu);
    EXPECT_EQ(frame.view().at(639, 479), 0xffff5555u);  // EGA light red
    EXPECT_EQ(frame.view().at(320, 240), 0xff0000aau);  // EGA blue
}

TEST(ScreenFrame, ReportsOnlyWhatChangedRowByRow) {
    Screen screen;
    screen.clear(1);
    for (int x = 100; x <= 120; ++x) screen.setPixel(x, 50, 9);
    screen.setPixel(300, 400, 9);
    ScreenFrame frame;
    updated(frame, screen);
    // Damage holds changes since the last update, not the whole screen, so a repeat update with
    // nothing new is empty.
    EXPECT_TRUE(updated(frame, screen).bounds().empty()) << "nothing changed";

    screen.setPixel(10, 20, 4);
    screen.setPixel(12, 25, 4);
    Damage drawn = updated(frame, screen);
    // Bounds join the two pixels, yet each row keeps its own span, so row 21 between them stays
    // empty.
    expectBox(drawn.bounds(), Box{10, 20, 12, 25});
    expectBox(drawn.row(20), Box{10, 20, 10, 20});
    EXPECT_TRUE(drawn.row(21).empty());

    screen.setPixel(10, 20, 4);  // drawn again in the same colour
    EXPECT_TRUE(updated(frame, screen).bounds().empty());

    screen.setRegister(screen.paletteEntry(9), 0, 0, 30);  // a pulse of colour 9
    // Changing the register behind colour 9 damages exactly the pixels of that colour, the run on
    // row 50 and the pixel at (300, 400); a six-bit 30 shows as 30 * 4 + 1 = 121, 0x79.
    Damage pulse = updated(frame, screen);
    expectBox(pulse.bounds(), Box{100, 50, 300, 400});
    expectBox(pulse.row(50), Box{100, 50, 120, 50});
    expectBox(pulse.row(400), Box{300, 400, 300, 400});
    EXPECT_TRUE(pulse.row(200).empty());
    EXPECT_EQ(frame.view().at(300, 400), 0xff000079u);

    screen.setRegister(screen.paletteEntry(13), 1, 2, 3);  // a colour nobody uses
    EXPECT_TRUE(updated(frame, screen).bounds().empty());
    screen.setPixel(0, 0, 13);
    expectBox(updated(frame, screen).bounds(), Box{0, 0, 0, 0});
    EXPECT_EQ(frame.view().at(0, 0), 0xff04080cu);
    screen.setRegister(screen.paletteEntry(13), 7, 7, 7);  // now it is used
    expectBox(updated(frame, screen).bounds(), Box{0, 0, 0, 0});
    EXPECT_EQ(frame.view().at(0, 0), 0xff1c1c1cu);

    screen.setPixel(600, 300, 13);  // a drawing and a palette change between two updates
    screen.setRegister(screen.paletteEntry(13), 0, 0, 0);
    Damage both = updated(frame, screen);
    // Both changes land in one update: bounds join the new pixel with the older colour-13 pixel at
    // (0, 0), and both show the new black.
    expectBox(both.bounds(), Box{0, 0, 600, 300});
    EXPECT_EQ(frame.view().at(600, 300), 0xff000000u);
    EXPECT_EQ(frame.view().at(0, 0), 0xff000000u);
}

// A box partly off the screen is cut at 639, 479; a row keeps one span from its lowest to its
// highest x, so row 475 runs 5 to 639 across the gap, and a box wholly off the screen adds
// nothing.
TEST(Damage, KeepsASpanPerRowInsideTheScreen) {
    Damage damage;
    damage.add(Box{630, 470, 650, 490});
    damage.add(Box{5, 475, 6, 475});
    expectBox(damage.bounds(), Box{5, 470, 639, 479});
    expectBox(damage.row(470), Box{630, 470, 639, 470});
    expectBox(damage.row(475), Box{5, 475, 639, 475});
    EXPECT_TRUE(damage.row(469).empty());
    damage.add(Box{-10, -10, -1, -1});
    expectBox(damage.bounds(), Box{5, 470, 639, 479});
}

TEST(ScaleBox, EachPixelBecomesASquareAtTheOrigin) {
    PaddedFrame source(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) source.view().at(x, y) = static_cast<uint32_t>(10 * y + x);
    PaddedFrame output(20, 12);
    // Source pixel x lands at offset + scale * x. With scale 3 and offsets 5 and 2, pixel (1, 1)
    // covers 8..10 by 5..7 and pixel (2, 1) covers 11..13, giving the box 8, 5, 13, 7.
    expectBox(scaleBox(source.view(), Box{1, 1, 2, 1}, 3, 5, 2, output.view()), Box{8, 5, 13, 7});
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            bool inside = x >= 8 && x <= 13 && y >= 5 && y <= 7;
            // Source values are 10 * y + x, so the left square holds 11 and the right one 12.
            uint32_t expected = inside ? static_cast<uint32_t>(10 + (x < 11 ? 1 : 2)) : Guard;
            EXPECT_EQ(output.view().at(x, y), expected) << x << ", " << y;
        }
    }
    EXPECT_TRUE(output.paddingIntact());

    // Cut off at the top left: the first pixel shows only its part inside the output.
    PaddedFrame clipped(20, 12);
    // With offsets -1 and -2, source column 0 spans -1..1 and row 0 spans -2..0, so only part of
    // each shows. The last pixel ends at -1 + 12 - 1 = 10 and -2 + 9 - 1 = 6.
    expectBox(scaleBox(source.view(), Box{0, 0, 3, 2}, 3, -1, -2, clipped.view()), Box{0, 0, 10, 6});
    const uint32_t expectedRow[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    for (int x = 0; x <= 10; ++x) EXPECT_EQ(clipped.view().at(x, 0), expectedRow[x]) << x;
    EXPECT_EQ(clipped.view().at(0, 1), 10u);
    EXPECT_EQ(clipped.view().at(11, 0), Guard);
    EXPECT_TRUE(clipped.paddingIntact());
}

TEST(ScaleBox, StaysInsideAnOutputSmallerThanTheScreen) {
    ScreenFrame frame;
    Screen screen;
    screen.clear(3);
    updated(frame, screen);
    PaddedFrame output(600, 400);
    // At 600 by 400 the letterbox is scale 1 with offsets -20 and -40, so the output starts at
    // screen pixel (20, 40) and the full screen box is cut to 599, 399.
    Letterbox box = fitLetterbox(600, 400);
    expectBox(scaleBox(frame.view(), Box{0, 0, 639, 479}, box.scale, box.left, box.top, output.view()),
              Box{0, 0, 599, 399});
    EXPECT_EQ(output.view().at(0, 0), frame.view().at(20, 40));
    EXPECT_TRUE(output.paddingIntact());
}

// Every Fill pixel's four neighbours must be other than Clear; at the grid's edge the loop also
// asks arrowPixel about cells one step outside it.
TEST(PointerArrow, OutlineNeverLetsTheWhiteTouchTheBackground) {
    for (int row = 0; row < ArrowHeight; ++row) {
        for (int column = 0; column < ArrowWidth; ++column) {
            if (arrowPixel(column, row) != ArrowPixel::Fill) continue;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                EXPECT_NE(arrowPixel(column + dx, row + dy), ArrowPixel::Clear) << column << ", " << row;
        }
    }
}

// With the tip at (100, 50), the pixels beside the tip and those just past the arrow's width and
// height must stay Guard.
TEST(PointerArrow, TipSitsOnThePointerAndTheRestStaysUntouched) {
    PaddedFrame frame;
    drawArrow(frame.view(), 100, 50);
    EXPECT_EQ(frame.view().at(100, 50), 0xff000000u);  // the tip
    EXPECT_EQ(frame.view().at(101, 55), 0xffffffffu);  // inside
    EXPECT_EQ(frame.view().at(99, 50), Guard);
    EXPECT_EQ(frame.view().at(101, 50), Guard);
    EXPECT_EQ(frame.view().at(100 + ArrowWidth, 60), Guard);
    EXPECT_EQ(frame.view().at(100, 50 + ArrowHeight), Guard);
}

TEST(PointerArrow, IsClippedAtEveryEdge) {
    for (Point at : {Point{639, 479}, Point{635, 470}, Point{-5, -8}, Point{-20, 200}, Point{300, 480}}) {
        PaddedFrame frame;
        drawArrow(frame.view(), at.x, at.y);
        EXPECT_TRUE(frame.paddingIntact()) << at.x << ", " << at.y;
    }
    PaddedFrame corner;
    drawArrow(corner.view(), 639, 479);
    EXPECT_EQ(corner.view().at(639, 479), 0xff000000u);
}

}  // namespace
}  // namespace tirenka::platform
