// Circles and filled ellipses.
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/painter_fixture.h"

namespace tirenka::test {
namespace {

using platform::LineStyle;

// The textbook midpoint circle, stepped one pixel at a time, as the reference.
PixelSet steppedMidpointCircle(int cx, int cy, int r) {
    PixelSet set;
    // Radius 0 ends after one pass with the centre alone; radius 1 ends after one pass with four
    // pixels, as y drops when the decision is not negative.
    int x = 0, y = r, decision = 1 - r;
    while (x <= y) {
        // Each (x, y) is plotted in all eight octants; the set merges the copies made when x is 0
        // or equals y.
        for (auto [a, b] : {std::pair{x, y}, std::pair{y, x}})
            for (int sa : {-1, 1})
                for (int sb : {-1, 1}) set.emplace(cx + sa * a, cy + sb * b);
        // x grows before the decision update, so both branches use the new x.
        ++x;
        if (decision < 0) {
            decision += 2 * x + 1;
        } else {
            --y;
            decision += 2 * (x - y) + 1;
        }
    }
    return set;
}

class CircleTest : public PainterTest {
protected:
    PixelSet draw(int cx, int cy, int r, int thickness = 1) {
        screen.clear();
        painter.setColor(11);
        painter.setLineStyle(LineStyle::Solid, 0, thickness);
        painter.circle(cx, cy, r);
        return pixelsOf(screen, 11);
    }
};

// Whole pixel sets are compared for every radius from 0 to 120, radius 0 included.
TEST_F(CircleTest, MatchesTheSteppedMidpointCircle) {
    for (int r = 0; r <= 120; ++r) EXPECT_EQ(draw(320, 240, r), steppedMidpointCircle(320, 240, r)) << "radius " << r;
}

TEST_F(CircleTest, IsSymmetricAndClosed) {
    for (int r : {1, 5, 17, 40, 99}) {
        const PixelSet pixels = draw(200, 200, r);
        for (auto [x, y] : pixels) {
            const int dx = x - 200, dy = y - 200;
            // Mirrors across the vertical axis, the horizontal axis and the diagonal; checked for
            // every pixel, these give all eight octants.
            for (auto [mx, my] : {Pixel{-dx, dy}, Pixel{dx, -dy}, Pixel{dy, dx}})
                EXPECT_TRUE(pixels.count({200 + mx, 200 + my})) << "radius " << r << " mirror of " << dx << "," << dy;
            EXPECT_LT(std::fabs(std::hypot(dx, dy) - r), 0.75) << "radius " << r;
            // At least two of the eight neighbours in the set means each pixel joins the ring on
            // both sides, so there are no gaps or loose ends.
            int neighbours = 0;
            for (int ny = -1; ny <= 1; ++ny)
                for (int nx = -1; nx <= 1; ++nx) neighbours += (nx || ny) && pixels.count({x + nx, y + ny});
            EXPECT_GE(neighbours, 2) << "radius " << r << " gap at " << dx << "," << dy;
        }
    }
}

TEST_F(CircleTest, ThickCirclesCoverTheThinOneWithinOnePixel) {
    const PixelSet thin = draw(100, 100, 30);
    const PixelSet thick = draw(100, 100, 30, 3);
    // Thickness 3 must contain the thin circle, keep every pixel within one step across or down of
    // it, and more than double the count.
    for (const Pixel& p : thin) EXPECT_TRUE(thick.count(p));
    for (auto [x, y] : thick) {
        bool near = false;
        for (int d = -1; d <= 1 && !near; ++d) near = thin.count({x + d, y}) || thin.count({x, y + d});
        EXPECT_TRUE(near) << x << "," << y;
    }
    EXPECT_GT(thick.size(), 2 * thin.size());
}

TEST_F(CircleTest, IgnoresTheDottedStyle) {
    const PixelSet solid = draw(100, 100, 20);
    // Colour 11 from the first draw stays set in the painter, so only the style differs.
    painter.setLineStyle(LineStyle::Dotted, 0, 1);
    screen.clear();
    painter.circle(100, 100, 20);
    EXPECT_EQ(pixelsOf(screen, 11), solid);
}

TEST_F(CircleTest, FarCentresAndHugeRadiiAreClipped) {
    // An arc of a circle a million pixels wide crossing the middle of the screen.
    const PixelSet arc = draw(-1000000, 240, 1000320);
    ASSERT_FALSE(arc.empty());
    EXPECT_TRUE(arc.count({320, 240}));
    for (auto [x, y] : arc) {
        const double dx = x + 1000000.0, dy = y - 240.0;
        EXPECT_LT(std::fabs(std::hypot(dx, dy) - 1000320.0), 0.75) << x << "," << y;
    }
    // Centres and radii at the int limits, and a negative radius, draw nothing on the screen.
    EXPECT_TRUE(draw(INT_MAX, INT_MAX, INT_MAX).empty());
    EXPECT_TRUE(draw(INT_MIN, INT_MIN, INT_MAX).empty());
    EXPECT_TRUE(draw(320, 240, INT_MAX).empty());
    EXPECT_TRUE(draw(320, 240, -5).empty());
}

class EllipseTest : public PainterTest {
protected:
    void draw(int cx, int cy, int rx, int ry) {
        screen.clear();
        painter.setColor(14);
        // As with bars, the second value is the fill colour, so the inside is colour 1 and the
        // outline colour 14.
        painter.setFillStyle(1, 1);
        painter.fillEllipse(cx, cy, rx, ry);
    }
};

TEST_F(EllipseTest, OutlineInColourAroundAFilledInside) {
    draw(100, 100, 20, 10);
    for (auto p : {Pixel{80, 100}, Pixel{120, 100}, Pixel{100, 90}, Pixel{100, 110}}) EXPECT_EQ(screen.pixel(p.first, p.second), 14);
    EXPECT_EQ(screen.pixel(100, 100), 1);
    // (119, 100) already holds the inside colour, so at the widest point the outline is one pixel
    // thick.
    EXPECT_EQ(screen.pixel(119, 100), 1);
    // Row by row: outline, then inside, then outline, symmetric about the centre.
    for (int y = 90; y <= 110; ++y) {
        std::string row;
        // Colour mod 10 as a digit: outline 14 reads '4', inside 1 reads '1', blank reads '0'. The
        // row must read the same reversed, start with the outline and hold no '0' between its
        // ends.
        for (int x = 78; x <= 122; ++x) row += static_cast<char>('0' + screen.pixel(x, y) % 10);
        EXPECT_EQ(row, std::string(row.rbegin(), row.rend())) << "row " << y;
        const auto first = row.find_first_not_of('0'), last = row.find_last_not_of('0');
        ASSERT_NE(first, std::string::npos) << "row " << y;
        EXPECT_EQ(row[first], '4') << "row " << y;
        const std::string inside = row.substr(first, last - first + 1);
        EXPECT_EQ(inside.find('0'), std::string::npos) << "row " << y << " has a hole: " << inside;
    }
    // Nothing lies beyond the reach of ry = 10 above or below.
    for (int x = 0; x < 640; ++x) {
        EXPECT_EQ(screen.pixel(x, 89), 0);
        EXPECT_EQ(screen.pixel(x, 111), 0);
    }
}

TEST_F(EllipseTest, OutlineHasNoGapsWhereItIsSteep) {
    draw(300, 200, 40, 90);
    // From the centre column, walk right through the inside to the outline run, then require the
    // row beside it towards the centre to have outline within one pixel of that run.
    for (int y = 110; y <= 290; ++y) {
        int x = 300;
        while (screen.pixel(x, y) == 1) ++x;
        ASSERT_EQ(screen.pixel(x, y), 14) << "row " << y;
        int outer = x;
        while (screen.pixel(outer + 1, y) == 14) ++outer;
        if (y < 290) {
            // The next row down (towards the centre side or away) touches this run.
            bool touches = false;
            const int ny = y < 200 ? y + 1 : y - 1;
            for (int cx = x - 1; cx <= outer + 1; ++cx) touches = touches || screen.pixel(cx, ny) == 14;
            EXPECT_TRUE(touches) << "row " << y;
        }
    }
}

TEST_F(EllipseTest, DegenerateAndHugeRadii) {
    draw(50, 50, 0, 5);
    // A zero x radius leaves a vertical line of 2 * 5 + 1 = 11 pixels; a zero y radius leaves a
    // horizontal one of 7.
    EXPECT_EQ(pixelsOf(screen, 14), (PixelSet{{50, 45}, {50, 46}, {50, 47}, {50, 48}, {50, 49}, {50, 50}, {50, 51},
                                              {50, 52}, {50, 53}, {50, 54}, {50, 55}}));
    draw(50, 50, 3, 0);
    EXPECT_EQ(pixelsOf(screen, 14), (PixelSet{{47, 50}, {48, 50}, {49, 50}, {50, 50}, {51, 50}, {52, 50}, {53, 50}}));
    draw(320, 240, INT_MAX, INT_MAX);
    // With INT_MAX radii the whole screen is inside and there is no outline; a far centre or a
    // negative radius draws nothing.
    EXPECT_EQ(pixelsOf(screen, 1).size(), 640u * 480u) << "all inside";
    draw(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(nonBlack(screen).empty());
    draw(100, 100, -3, 4);
    EXPECT_TRUE(nonBlack(screen).empty());
}

}  // namespace
}  // namespace tirenka::test
