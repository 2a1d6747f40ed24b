/*
 * Tests showsNothing, which tells whether a video driver name is one that produces no visible
 * picture. It also tests virtualVideoReason, which builds the refusal message from the chosen
 * driver, the SDL_VIDEODRIVER request and the DISPLAY value.
 */
#include "platform/sdl/video_drivers.h"

#include <gtest/gtest.h>

namespace tirenka::platform {
namespace {

TEST(VideoDrivers, OnlyTheDriversWithoutAPictureShowNothing) {
    // "offscreenx" and "Dummy" are rejected, so names must match exactly, case included; the empty
    // name does not count.
    for (const char* driver : {"offscreen", "dummy", "evdev"}) EXPECT_TRUE(showsNothing(driver)) << driver;
    for (const char* driver : {"x11", "wayland", "KMSDRM", "", "offscreenx", "Dummy"})
        EXPECT_FALSE(showsNothing(driver)) << driver;
}

// The reason names what the user can change: the variable that chose the driver, or
// the display that did not open.
TEST(VideoDrivers, ReasonNamesTheRequestOrTheMissingDisplay) {
    struct Case {
        const char* requested;
        const char* display;
        std::string expected;
    };
    // A null and an empty request are treated alike, and so are a null and an empty DISPLAY. When
    // a request is given, the message names it instead of the display.
    const Case cases[] = {
        {nullptr, nullptr,
         "no display can be opened (DISPLAY is not set); SDL offers only its \"offscreen\" video driver, which "
         "shows nothing"},
        {"", "", "no display can be opened (DISPLAY is not set); SDL offers only its \"offscreen\" video driver, "
                 "which shows nothing"},
        {nullptr, ":87",
         "no display can be opened (DISPLAY=:87); SDL offers only its \"offscreen\" video driver, which shows "
         "nothing"},
        {"offscreen", ":0", "SDL_VIDEODRIVER=offscreen chooses SDL's \"offscreen\" video driver, which shows nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(virtualVideoReason("offscreen", c.requested, c.display), c.expected)
            << (c.requested ? c.requested : "(unset)") << " / " << (c.display ? c.display : "(unset)");
}

}  // namespace
}  // namespace tirenka::platform
