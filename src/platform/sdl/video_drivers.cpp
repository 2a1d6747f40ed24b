/*
 * Recognises the SDL video drivers that show nothing, and words the error for refusing one. The
 * message names the driver that SDL_VIDEODRIVER asked for, or else the DISPLAY value that failed.
 */
#include "platform/sdl/video_drivers.h"

#include <array>

namespace tirenka::platform {

namespace {
// Null and empty count alike, so an empty DISPLAY reads as not set.
bool unset(const char* value) { return value == nullptr || *value == '\0'; }
}  // namespace

bool showsNothing(std::string_view driver) {
    constexpr std::array<std::string_view, 3> invisible{"offscreen", "dummy", "evdev"};
    for (std::string_view name : invisible)
        if (driver == name) return true;
    return false;
}

std::string virtualVideoReason(std::string_view driver, const char* requestedDriver, const char* display) {
    std::string reason;
    // A requested driver explains the choice on its own, so DISPLAY is not mentioned then.
    if (!unset(requestedDriver)) {
        reason.append("SDL_VIDEODRIVER=").append(requestedDriver).append(" chooses SDL's \"");
    } else {
        reason.append("no display can be opened (");
        if (unset(display)) reason.append("DISPLAY is not set");
        else reason.append("DISPLAY=").append(display);
        reason.append("); SDL offers only its \"");
    }
    return reason.append(driver).append("\" video driver, which shows nothing");
}

}  // namespace tirenka::platform
