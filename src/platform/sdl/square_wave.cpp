#include "platform/sdl/square_wave.h"

#include <cstddef>

namespace tirenka::platform {

std::vector<int16_t> squareWave(int hertz, int milliseconds, int sampleRate, int16_t amplitude) {
    if (hertz <= 0 || milliseconds <= 0 || sampleRate <= 0) return {};
    auto count = static_cast<int64_t>(milliseconds) * sampleRate / 1000;
    std::vector<int16_t> samples(static_cast<std::size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        // Half periods counted in whole samples: high in the even ones, low in the odd.
        bool high = (i * 2 * hertz / sampleRate) % 2 == 0;
        samples[static_cast<std::size_t>(i)] = high ? amplitude : static_cast<int16_t>(-amplitude);
    }
    return samples;
}

}  // namespace tirenka::platform
