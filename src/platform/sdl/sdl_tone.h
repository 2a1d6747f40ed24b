#pragma once
// The beep through SDL audio. The device is opened at the first beep and paused when
// its queue runs dry; without a device every beep is silent and nothing fails, and
// nothing is written on standard error.
#include <cstdint>
#include <optional>

#include <SDL_audio.h>

#include "platform/sdl/quiet_alsa.h"

namespace tirenka::platform {

class SdlTone {
public:
    SdlTone() = default;
    SdlTone(const SdlTone&) = delete;
    SdlTone& operator=(const SdlTone&) = delete;
    ~SdlTone();

    void play(int hertz, int milliseconds);  // queued; returns at once
    void idle();                             // pauses the device once it has played everything

private:
    bool openDevice();

    std::optional<QuietAlsa> quietAlsa_;  // from the search for a device on, to the end
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
    bool unavailable_ = false;
    bool initialised_ = false;
};

}  // namespace tirenka::platform
