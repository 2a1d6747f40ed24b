#pragma once
// SDL's video drivers that show nothing. Where no display can be opened SDL falls back
// to its "offscreen" driver, and a program on it would run unseen and unstoppable; so
// only tests, which read the window's picture back, may use such a driver.
#include <string>
#include <string_view>

namespace tirenka::platform {

enum class VirtualVideo { Refused, Allowed };

// "offscreen", "dummy" and "evdev" (the dummy driver with console input).
bool showsNothing(std::string_view driver);

// Why a start on that driver is refused: the driver asked for by SDL_VIDEODRIVER, or
// else the display that could not be opened (the values of the two variables, null when
// unset).
std::string virtualVideoReason(std::string_view driver, const char* requestedDriver, const char* display);

}  // namespace tirenka::platform
