// Lines: pixel choice, dotted pattern, thickness and clipping of far coordinates.
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/painter_fixture.h"

namespace tirenka::test {
namespace {

using platform::LineStyle;

struct Segment {
    int x1, y1, x2, y2;
};

// The pixels of a one-pixel line: one per step of the major axis, each within half a
// pixel of the exact line, both end points included.
::testing::AssertionResult isThinLine(const PixelSet& pixels, const Segment& s) {
    // Differences are taken in long double, so spans from INT_MIN to INT_MAX do not overflow.
    const long double dx = static_cast<long double>(s.x2) - s.x1, dy = static_cast<long double>(s.y2) - s.y1;
    // x counts as major on ties, so a 45 degree line steps once per x.
    const bool xMajor = std::fabs(dx) >= std::fabs(dy);
    std::set<int> majors;
    for (auto [x, y] : pixels) {
        const long double px = x, py = y, x1 = s.x1, y1 = s.y1;
        const long double t = xMajor ? (px - x1) / dx : (py - y1) / dy;
        // t is the fraction of the way along at this pixel's major coordinate; off is how far its
        // minor coordinate sits from the exact line there.
        const long double off = xMajor ? py - (y1 + t * dy) : px - (x1 + t * dx);
        // The tiny margin lets exact half-pixel ties pass.
        if (std::fabs(off) > 0.5L + 1e-9L)
            return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << off << " off the line";
        // A second pixel on the same major step fails; missing steps are left to the callers'
        // counts.
        if (!majors.insert(xMajor ? x : y).second)
            return ::testing::AssertionFailure() << "two pixels on one step at " << x << "," << y;
    }
    return ::testing::AssertionSuccess();
}

class LineTest : public PainterTest {
protected:
    PixelSet draw(const Segment& s, LineStyle style = LineStyle::Solid, int thickness = 1) {
        screen.clear();
        painter.setColor(14);
        painter.setLineStyle(style, 0, thickness);
        painter.line(s.x1, s.y1, s.x2, s.y2);
        return pixelsOf(screen, 14);
    }
};

TEST_F(LineTest, ThinLinesFollowTheExactLine) {
    const Segment cases[] = {{5, 5, 9, 5},   {9, 5, 5, 5},     {3, 2, 3, 40},  {0, 0, 4, 2},    {4, 2, 0, 0},
                             {10, 10, 30, 17}, {30, 40, 17, 3}, {100, 50, 60, 90}, {7, 7, 7, 7}, {0, 479, 639, 0}};
    for (const Segment& s : cases) {
        PixelSet pixels = draw(s);
        // One pixel per major step: 10,10 to 30,17 gives max(20, 7) + 1 = 21.
        const std::size_t steps = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)) + 1;
        EXPECT_EQ(pixels.size(), steps) << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
        EXPECT_TRUE(pixels.count({s.x1, s.y1}) && pixels.count({s.x2, s.y2})) << "end points";
        EXPECT_TRUE(isThinLine(pixels, s));
    }
}

TEST_F(LineTest, DottedLinesAlternateTwoOnTwoOffFromTheFirstPoint) {
    // The pattern starts at the first point, so reversing shifts it: 0 to 11 lights 0, 1, 4, 5, 8,
    // 9 and 11 to 0 lights 11, 10, 7, 6, 3, 2.
    EXPECT_EQ(draw({0, 10, 11, 10}, LineStyle::Dotted),
              (PixelSet{{0, 10}, {1, 10}, {4, 10}, {5, 10}, {8, 10}, {9, 10}}));
    EXPECT_EQ(draw({11, 10, 0, 10}, LineStyle::Dotted),
              (PixelSet{{11, 10}, {10, 10}, {7, 10}, {6, 10}, {3, 10}, {2, 10}}));
    EXPECT_EQ(draw({5, 0, 5, 6}, LineStyle::Dotted), (PixelSet{{5, 0}, {5, 1}, {5, 4}, {5, 5}}));
    // Along a slanted line the pattern counts steps of the major axis.
    PixelSet slanted = draw({0, 0, 20, 7}, LineStyle::Dotted);
    PixelSet solid = draw({0, 0, 20, 7});
    // Starting at x = 0, a pixel is lit exactly when x mod 4 is 0 or 1.
    for (auto [x, y] : solid) EXPECT_EQ(slanted.count({x, y}) == 1, (x & 2) == 0) << x << "," << y;
}

TEST_F(LineTest, ThickLinesSpreadAcrossTheMinorAxis) {
    const Segment cases[] = {{10, 10, 40, 13}, {10, 10, 40, 40}, {50, 10, 53, 60}, {60, 60, 20, 20}};
    for (const Segment& s : cases) {
        const PixelSet thin = draw(s);
        const PixelSet thick = draw(s, LineStyle::Solid, 3);
        const bool xMajor = std::abs(s.x2 - s.x1) >= std::abs(s.y2 - s.y1);
        PixelSet expected;
        for (auto [x, y] : thin)
            for (int d = -1; d <= 1; ++d) expected.emplace(xMajor ? x : x + d, xMajor ? y + d : y);
        EXPECT_EQ(thick, expected) << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
    }
    // 10 to 17 is eight pixels, of which 10, 11, 14 and 15 are lit: four dots of three pixels
    // each.
    PixelSet dottedThick = draw({10, 10, 17, 10}, LineStyle::Dotted, 3);
    EXPECT_EQ(dottedThick.size(), 12u) << "four dots of three pixels";
}

TEST_F(LineTest, FarCoordinatesAreClippedWithoutOverflow) {
    struct Case {
        Segment s;
        std::size_t visible;
    };
    // Counts are what lies on the screen: the INT_MIN to INT_MAX diagonal is x = y for 0..479, and
    // the last case runs along y = -1 - x, above the screen for every x from 0.
    const Case cases[] = {
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 480},
        {{INT_MIN, 240, INT_MAX, 240}, 640},
        {{320, 240, INT_MAX, 240}, 320},
        {{320, INT_MAX, 320, INT_MIN}, 480},
        {{-100, -100, -1, -50}, 0},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MIN}, 0},
        {{INT_MIN, 0, INT_MAX, 479}, 640},
        {{INT_MIN, INT_MAX, INT_MAX, INT_MIN}, 0},
    };
    for (const Case& c : cases) {
        PixelSet pixels = draw(c.s);
        EXPECT_EQ(pixels.size(), c.visible) << c.s.x1 << "," << c.s.y1 << " " << c.s.x2 << "," << c.s.y2;
        EXPECT_TRUE(isThinLine(pixels, c.s));
    }
    EXPECT_EQ(draw({320, INT_MIN, 320, INT_MAX}, LineStyle::Solid, 3).size(), 3u * 480u);
    // The row above y = 0 is off the screen, leaving two of three rows; 320 of the 640 columns are
    // lit whatever the pattern's phase, as 640 is a multiple of four.
    EXPECT_EQ(draw({INT_MIN, 0, INT_MAX, 0}, LineStyle::Dotted, 3).size(), 2u * 320u);
}

TEST_F(LineTest, LineToDrawsFromTheCurrentPositionAndMovesIt) {
    painter.setColor(6);
    painter.moveTo(10, 10);
    painter.lineTo(12, 10);
    painter.lineTo(12, 12);
    // Each lineTo starts where the last ended, so the corner (12, 10) is drawn once and the set
    // has five pixels.
    EXPECT_EQ(pixelsOf(screen, 6), (PixelSet{{10, 10}, {11, 10}, {12, 10}, {12, 11}, {12, 12}}));
}

}  // namespace
}  // namespace tirenka::test
