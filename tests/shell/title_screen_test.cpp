#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include "support/golden.h"
#include "support/rig.h"

namespace tirenka {
namespace {

using test::Rig;

TEST(TitleScreen, PulsesByTheClockUntilAPressAndLeavesTheScreenBlack) {
    Rig rig;
    bool pictureMatches = false;
    int blueSeen = 0;
    // Each headless poll advances the clock by 10 ms: 200 polls are two seconds.
    rig.backend.idle(100).call([&] {
        pictureMatches = test::matchesGolden(rig.screen, "shell/title_screen");
        blueSeen = rig.screen.registerValue(33).b;
    });
    rig.backend.idle(99).quickClick();
    showTitleScreen(rig.ctx);
    EXPECT_TRUE(pictureMatches);
    EXPECT_GT(blueSeen, 40);  // a second into the pulse the blue is near its top
    EXPECT_EQ(rig.screen.paletteEntry(9), 33);
    for (auto [x, y] : {std::pair{440, 200}, std::pair{0, 450}, std::pair{639, 479}})
        EXPECT_EQ(rig.screen.pixel(x, y), 0);
    // The press is left for the main loop: the next poll sees the release.
    EXPECT_EQ(rig.ctx.gfx.pollPointer().buttons, 0u);
    EXPECT_EQ(rig.backend.polls(), 202);
}

}  // namespace
}  // namespace tirenka
