#pragma once
// Samples of the beep: a square wave of signed 16-bit mono samples.
#include <cstdint>
#include <vector>

namespace tirenka::platform {

std::vector<int16_t> squareWave(int hertz, int milliseconds, int sampleRate, int16_t amplitude);

}  // namespace tirenka::platform
