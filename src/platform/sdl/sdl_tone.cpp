/*
 * Plays beeps as square waves queued on one SDL audio device, which the first play opens. Each
 * play after a successful open appends to that queue and unpauses the device, and idle pauses it
 * again once the queue is empty. A failed open leaves unavailable_ set, so every later play
 * returns at once and stays silent.
 */
#include "platform/sdl/sdl_tone.h"

#include <SDL.h>

#include "platform/sdl/square_wave.h"

namespace tirenka::platform {

namespace {
constexpr int16_t Amplitude = 6000;  // about a fifth of full scale: audible, not harsh
}

SdlTone::~SdlTone() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    // The device is closed before the subsystem it depends on is quit, and each step runs only if
    // openDevice got that far.
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlTone::openDevice() {
    if (device_ != 0) return true;
    if (unavailable_) return false;
    unavailable_ = true;  // until the device is really open: a failure is not retried at every beep
    // Emplaced before SDL starts its search for a device, and kept even when the open fails.
    quietAlsa_.emplace();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    initialised_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // With frequency changes allowed, the device may run at a rate other than 44100, so the
    // samples are built for obtained.freq.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return false;
    sampleRate_ = obtained.freq;
    unavailable_ = false;
    return true;
}

void SdlTone::play(int hertz, int milliseconds) {
    if (!openDevice()) return;
    std::vector<int16_t> samples = squareWave(hertz, milliseconds, sampleRate_, Amplitude);
    // squareWave returns no samples for a non-positive pitch or duration, and nothing is queued
    // then.
    if (samples.empty()) return;
    if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t))) != 0) return;
    // Unpaused only after a successful queue; idle pauses it again once the queue drains.
    SDL_PauseAudioDevice(device_, 0);
}

void SdlTone::idle() {
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING && SDL_GetQueuedAudioSize(device_) == 0)
        SDL_PauseAudioDevice(device_, 1);
}

}  // namespace tirenka::platform
