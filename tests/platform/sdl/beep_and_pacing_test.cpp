/*
 * Checks that squareWave produces samples of one fixed magnitude whose sign flips every half
 * period, and that zero or negative inputs give no samples at all. It also checks that FramePacer
 * keeps a new frame back until 16 milliseconds after the last one was presented, and reports how
 * long is left.
 */
#include <gtest/gtest.h>

#include "platform/frame_pacer.h"
#include "platform/sdl/square_wave.h"

namespace tirenka::platform {
namespace {

TEST(SquareWave, HundredHertzAlternatesEveryHalfPeriod) {
    std::vector<int16_t> samples = squareWave(100, 100, 8000, 1000);
    // 100 milliseconds at 8000 samples a second is 800 samples, and a 100 Hz period is 80 samples
    // long, so each half period is 40.
    ASSERT_EQ(samples.size(), 800u);
    int changes = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        ASSERT_EQ(std::abs(samples[i]), 1000) << i;
        bool expectedHigh = (i / 40) % 2 == 0;  // 40 samples per half period
        EXPECT_EQ(samples[i] > 0, expectedHigh) << i;
        if (i > 0 && samples[i] != samples[i - 1]) ++changes;
    }
    // 800 samples are 20 half periods, so there are 19 boundaries where the sign changes.
    EXPECT_EQ(changes, 19);  // ten periods
}

TEST(SquareWave, NothingToPlayGivesNoSamples) {
    EXPECT_TRUE(squareWave(100, 0, 44100, 1000).empty());
    EXPECT_TRUE(squareWave(0, 100, 44100, 1000).empty());
    EXPECT_TRUE(squareWave(100, 100, 0, 1000).empty());
    EXPECT_TRUE(squareWave(100, -5, 44100, 1000).empty());
}

TEST(FramePacer, HoldsFramesBackForSixteenMilliseconds) {
    FramePacer pacer;
    // A pacer that has never presented anything is due at once.
    EXPECT_TRUE(pacer.due(0));
    pacer.presented(1000);
    EXPECT_FALSE(pacer.due(1000));
    EXPECT_FALSE(pacer.due(1015));
    // 1000 + 16 - 1010 leaves 6 milliseconds to wait.
    EXPECT_EQ(pacer.wait(1010), 6u);
    EXPECT_TRUE(pacer.due(1016));
    EXPECT_EQ(pacer.wait(1016), 0u);
}

}  // namespace
}  // namespace tirenka::platform
