/*
 * Checks how the 640 by 480 screen is fitted into an output of any size. largestScaleFitting picks
 * a whole-number scale, fitLetterbox adds offsets that centre the scaled screen, and
 * outputToScreen and screenToOutput map points between the two.
 */
#include "platform/letterbox.h"

#include <gtest/gtest.h>

namespace tirenka::platform {
namespace {

// The expected scale is the smaller of width / 640 and height / 480, never below 1: 1920 by 1080
// gives min(3, 2) = 2, while 600 by 400 and 0 by 0 still give 1.
TEST(Letterbox, WindowScaleIsTheLargestWholeNumberThatFits) {
    struct Case {
        int width, height, scale;
    };
    const Case cases[] = {
        {1920, 1080, 2}, {1920, 1040, 2}, {1280, 960, 2}, {1279, 960, 1}, {1280, 959, 1},
        {2560, 1440, 3}, {3840, 2160, 4}, {800, 600, 1},  {600, 400, 1},  {0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(largestScaleFitting(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

TEST(Letterbox, ScreenIsCentredInBlackBars) {
    struct Case {
        int width, height;
        Letterbox box;
    };
    // Offsets are half the leftover: 1300 by 1000 at scale 2 leaves 20 and 40, giving 10 and 20;
    // 1919 leaves 639, giving 319; an output smaller than the screen gives negative offsets.
    const Case cases[] = {
        {640, 480, {1, 0, 0}},      {1280, 960, {2, 0, 0}},   {1300, 1000, {2, 10, 20}},
        {1919, 1080, {2, 319, 60}}, {1920, 1080, {2, 320, 60}}, {600, 400, {1, -20, -40}},
    };
    for (const Case& c : cases) {
        Letterbox box = fitLetterbox(c.width, c.height);
        EXPECT_EQ(box.scale, c.box.scale) << c.width << " x " << c.height;
        EXPECT_EQ(box.left, c.box.left) << c.width << " x " << c.height;
        EXPECT_EQ(box.top, c.box.top) << c.width << " x " << c.height;
    }
}

TEST(Letterbox, OutputPixelsMapToTheScreenPixelTheyShow) {
    const Letterbox box{3, 10, 20};
    struct Case {
        Point output, screen;
    };
    // Output maps back by rounding down: (6, 16) is 4 left of and above the origin, and -4 / 3
    // floors to -2, so bar pixels fall outside the screen's range.
    const Case cases[] = {
        {{10, 20}, {0, 0}},    {{12, 22}, {0, 0}},   {{13, 23}, {1, 1}},
        {{9, 19}, {-1, -1}},   {{7, 17}, {-1, -1}},  {{6, 16}, {-2, -2}},  // bars left and above
        {{10 + 3 * 639 + 2, 20 + 3 * 479 + 2}, {639, 479}},
        {{10 + 3 * 640, 20 + 3 * 480}, {640, 480}},  // bars right and below
    };
    for (const Case& c : cases) {
        Point screen = outputToScreen(box, c.output);
        EXPECT_EQ(screen.x, c.screen.x) << c.output.x;
        EXPECT_EQ(screen.y, c.screen.y) << c.output.y;
    }
}

TEST(Letterbox, ScreenPixelsSurviveTheRoundTripAtEveryScale) {
    for (int scale = 1; scale <= 4; ++scale) {
        const Letterbox box{scale, 7, -3};
        for (Point p : {Point{0, 0}, Point{639, 479}, Point{320, 1}, Point{1, 240}}) {
            Point back = outputToScreen(box, screenToOutput(box, p));
            EXPECT_EQ(back.x, p.x) << "scale " << scale;
            EXPECT_EQ(back.y, p.y) << "scale " << scale;
        }
    }
}

}  // namespace
}  // namespace tirenka::platform
