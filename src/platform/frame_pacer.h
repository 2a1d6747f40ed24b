#pragma once
// Limits presentation to about 60 frames a second: a loop that draws between polls
// shows its progress without spending its time on presenting.
#include <cstdint>

namespace tirenka::platform {

class FramePacer {
public:
    static constexpr uint64_t IntervalMs = 16;

    bool due(uint64_t now) const { return !presentedOnce_ || now >= last_ + IntervalMs; }
    // Milliseconds until a frame may be presented again.
    uint64_t wait(uint64_t now) const { return due(now) ? 0 : last_ + IntervalMs - now; }
    void presented(uint64_t now) {
        last_ = now;
        presentedOnce_ = true;
    }

private:
    uint64_t last_ = 0;
    bool presentedOnce_ = false;
};

}  // namespace tirenka::platform
