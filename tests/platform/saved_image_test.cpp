// Screen rectangles saved and put back.
#include <climits>

#include "platform/painter_fixture.h"

namespace tirenka::test {
namespace {

class SavedImageTest : public PainterTest {
protected:
    // Every pixel a different-looking colour, so that any shift shows.
    void paintPattern() {
        for (int y = 0; y < platform::Screen::Height; ++y)
            for (int x = 0; x < platform::Screen::Width; ++x) screen.setPixel(x, y, static_cast<uint8_t>((x * 7 + y * 3) % 16));
    }
};

TEST_F(SavedImageTest, PutBackUnchanged) {
    paintPattern();
    const platform::Screen before = screen;
    platform::SavedImage image = painter.getImage(100, 50, 219, 129);
    EXPECT_EQ(image.width, 120);
    EXPECT_EQ(image.height, 80);
    painter.setFillStyle(1, 0);
    painter.bar(0, 0, 639, 479);
    painter.putImage(100, 50, image);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool inside = x >= 100 && x <= 219 && y >= 50 && y <= 129;
            ASSERT_EQ(screen.pixel(x, y), inside ? before.pixel(x, y) : 0) << x << "," << y;
        }
}

TEST_F(SavedImageTest, ReversedCornersSaveTheSameRectangle) {
    paintPattern();
    EXPECT_EQ(painter.getImage(30, 40, 10, 20).pixels, painter.getImage(10, 20, 30, 40).pixels);
}

TEST_F(SavedImageTest, PutElsewhereIsAShiftedCopyClippedAtTheEdges) {
    paintPattern();
    const platform::Screen before = screen;
    platform::SavedImage image = painter.getImage(0, 0, 19, 9);
    screen.clear();
    painter.putImage(630, 475, image);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool inside = x >= 630 && y >= 475;
            ASSERT_EQ(screen.pixel(x, y), inside ? before.pixel(x - 630, y - 475) : 0) << x << "," << y;
        }
    const platform::Screen afterCorner = screen;
    painter.putImage(INT_MAX, INT_MIN, image);
    painter.putImage(INT_MIN, INT_MAX, image);
    painter.putImage(-20, -10, image);
    EXPECT_EQ(pixelsOf(screen, 0), pixelsOf(afterCorner, 0)) << "images wholly off the screen draw nothing";
}

TEST_F(SavedImageTest, RectanglesReachingPastTheScreenRoundTrip) {
    paintPattern();
    const platform::Screen before = screen;
    platform::SavedImage corner = painter.getImage(-5, -5, 10, 10);
    EXPECT_EQ(corner.width, 11);
    EXPECT_EQ(corner.height, 11);
    platform::SavedImage huge = painter.getImage(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(huge.width, 640);
    EXPECT_EQ(huge.height, 480);
    EXPECT_TRUE(painter.getImage(-20, -20, -1, -1).empty());

    screen.clear();
    painter.putImage(-5, -5, corner);
    for (int y = 0; y <= 10; ++y)
        for (int x = 0; x <= 10; ++x) ASSERT_EQ(screen.pixel(x, y), before.pixel(x, y)) << x << "," << y;
    // Put at another place, the part that was on the screen keeps its place in the rectangle.
    screen.clear();
    painter.putImage(95, 95, corner);
    EXPECT_EQ(screen.pixel(100, 100), before.pixel(0, 0));
    EXPECT_EQ(screen.pixel(110, 110), before.pixel(10, 10));
    EXPECT_EQ(screen.pixel(99, 99), 0);

    // The whole screen saved through a rectangle from INT_MIN: put back there, it is all back.
    screen.clear();
    painter.putImage(0, 0, huge);
    EXPECT_TRUE(nonBlack(screen).empty());
    painter.putImage(INT_MIN, INT_MIN, huge);
    EXPECT_EQ(nonBlack(screen), nonBlack(before));
    painter.putImage(0, 0, platform::SavedImage{});
}

}  // namespace
}  // namespace tirenka::test
