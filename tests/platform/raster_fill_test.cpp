// Bars, single pixels and palette registers.
#include <climits>

#include "platform/painter_fixture.h"

namespace tirenka::test {
namespace {

class BarTest : public PainterTest {};

TEST_F(BarTest, CornersAreInclusiveInAnyOrder) {
    // The four corner orders name one rectangle; each must fill 10..13 by 20..22 inclusive with
    // fill colour 9 and nothing in the current colour 4.
    const int corners[][4] = {{10, 20, 13, 22}, {13, 22, 10, 20}, {13, 20, 10, 22}, {10, 22, 13, 20}};
    for (const auto& c : corners) {
        screen.clear();
        painter.setColor(4);
        painter.setFillStyle(1, 9);
        painter.bar(c[0], c[1], c[2], c[3]);
        PixelSet expected;
        for (int y = 20; y <= 22; ++y)
            for (int x = 10; x <= 13; ++x) expected.emplace(x, y);
        EXPECT_EQ(pixelsOf(screen, 9), expected) << c[0] << "," << c[1] << " " << c[2] << "," << c[3];
        EXPECT_TRUE(pixelsOf(screen, 4).empty()) << "a bar has no outline";
    }
}

TEST_F(BarTest, IsClippedToTheScreen) {
    struct Case {
        int x1, y1, x2, y2;
        std::size_t filled;
    };
    // 630..639 by 470..479 is 100 pixels, a box ending at (0, 0) keeps only that pixel, and one
    // column across every y gives 480.
    const Case cases[] = {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 640u * 480u},
        {630, 470, 700, 500, 100},
        {-5, -5, 0, 0, 1},
        {-10, -10, -1, -1, 0},
        {640, 0, INT_MAX, 479, 0},
        {0, INT_MIN, 0, INT_MAX, 480},
    };
    // Fill colour 7 is set once and stays for every bar.
    painter.setFillStyle(1, 7);
    for (const Case& c : cases) {
        screen.clear();
        painter.bar(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(pixelsOf(screen, 7).size(), c.filled) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(PainterTest, SinglePixelsAreClippedAndKeepFourBits) {
    painter.putPixel(0, 0, 5);
    // 17 keeps its low four bits, 1; writes off the screen are dropped, and reads off it give 0.
    painter.putPixel(639, 479, 17);
    painter.putPixel(-1, 0, 3);
    painter.putPixel(640, 479, 3);
    painter.putPixel(INT_MIN, INT_MAX, 3);
    EXPECT_EQ(painter.getPixel(0, 0), 5);
    EXPECT_EQ(painter.getPixel(639, 479), 1);
    EXPECT_EQ(painter.getPixel(-1, 0), 0);
    EXPECT_EQ(painter.getPixel(INT_MAX, 0), 0);
    EXPECT_EQ(nonBlack(screen).size(), 2u);
}

TEST_F(PainterTest, ClearDeviceBlanksAndHomesTheCurrentPosition) {
    painter.setFillStyle(1, 3);
    painter.bar(0, 0, 639, 479);
    painter.moveTo(100, 100);
    painter.clearDevice();
    EXPECT_TRUE(nonBlack(screen).empty());
    painter.setColor(2);
    // After clearDevice the line starts at (0, 0), not at the earlier (100, 100).
    painter.lineTo(3, 0);
    EXPECT_EQ(pixelsOf(screen, 2), (PixelSet{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(PainterTest, PaletteRegistersKeepTheLowSixBits) {
    struct Case {
        int reg, r, g, b;
        platform::Rgb6 kept;
    };
    // Low six bits: 243 - 192 = 51, 232 - 192 = 40, 255 gives 63, and 64, 65 and 63 give 0, 1 and
    // 63.
    const Case cases[] = {
        {63, 243, 243, 243, {51, 51, 51}},
        {1, 232, 232, 232, {40, 40, 40}},
        {60, 255, 25, 25, {63, 25, 25}},
        {5, 64, 65, 63, {0, 1, 63}},
    };
    for (const Case& c : cases) {
        painter.setRgbPalette(c.reg, c.r, c.g, c.b);
        platform::Rgb6 got = screen.registerValue(c.reg);
        EXPECT_EQ(got.r, c.kept.r) << "register " << c.reg;
        EXPECT_EQ(got.g, c.kept.g) << "register " << c.reg;
        EXPECT_EQ(got.b, c.kept.b) << "register " << c.reg;
    }
    // Colour 9 now reads register 33, so writing that register changes colourRgb(9) at once; 20
    // shows as 20 * 4 + 1 = 81.
    painter.setPalette(9, 33);
    EXPECT_EQ(screen.paletteEntry(9), 33);
    painter.setRgbPalette(33, 10, 20, 30);
    EXPECT_EQ(screen.colourRgb(9).g, 20 * 4 + 1) << "a colour shows its register at once";
}

}  // namespace
}  // namespace tirenka::test
