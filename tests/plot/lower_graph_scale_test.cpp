// The scales of the continuous phase and of the group delay, chosen from their values.
#include "plot/lower_graph_scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace tirenka {
namespace {

TEST(LowerGraphScale, ContinuousPhaseCoversItsValuesInMultiplesOf45) {
    struct Case {
        std::vector<double> values;
        double top, bottom, step;
    } cases[] = {
        {{-10, -100}, 0, -135, 45},
        {{0, -180}, 0, -180, 45},
        {{-30, -30}, 0, -45, 45},  // a flat curve still has a level on either side
        {{170, -400}, 180, -450, 90},  // 570 degrees: the step doubles to keep nine levels at most
        {{0, -1800}, 0, -1800, 360},
    };
    for (const Case& c : cases) {
        const LowerGraphScale s = continuousPhaseScale(c.values);
        EXPECT_EQ(s.top, c.top) << c.values[1];
        EXPECT_EQ(s.bottom, c.bottom) << c.values[1];
        ASSERT_GE(s.levels.size(), 2u);
        EXPECT_LE(s.levels.size(), 9u);
        EXPECT_EQ(s.levels.front(), c.bottom);
        EXPECT_EQ(s.levels.back(), c.top);
        EXPECT_EQ(s.levels[1] - s.levels[0], c.step);
    }
}

TEST(LowerGraphScale, GroupDelayScalesToItsValues) {
    const std::vector<double> delays{1e-4, 3e-4, 2e-4};
    const LowerGraphScale s = groupDelayScale(delays);
    EXPECT_EQ(s.top, 3e-4);
    EXPECT_EQ(s.bottom, 1e-4);
    ASSERT_EQ(s.levels.size(), 3u);
    EXPECT_DOUBLE_EQ(s.levels[1], 2e-4);
    const PlotLayout l;
    EXPECT_EQ(s.row(l, 3e-4), l.phaseTop);
    EXPECT_EQ(s.row(l, 1e-4), l.phaseBottom);
    EXPECT_EQ(s.row(l, 2e-4), (l.phaseTop + l.phaseBottom) / 2);
    // A flat delay, and a delay of exactly zero, still get a range around them.
    for (double flat : {5e-6, 0.0}) {
        const std::vector<double> same{flat, flat};
        const LowerGraphScale f = groupDelayScale(same);
        EXPECT_LT(f.bottom, flat);
        EXPECT_GT(f.top, flat);
    }
}

TEST(LowerGraphScale, ContinuousPhasesFollowWithoutTurns) {
    const std::vector<double> raw{170, -175, -160, 179, -179};
    EXPECT_EQ(continuousPhases(raw), (std::vector<double>{170, 185, 200, 179, 181}));
}

}  // namespace
}  // namespace tirenka
