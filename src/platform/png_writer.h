#pragma once
// Pictures of screen memory as PNG files, in the screen's colours.
#include <string>
#include <vector>

#include "platform/screen.h"

namespace tirenka::platform {

// Writes the screen (through its palette) as an 8-bit RGB PNG. False on failure.
bool writeScreenPng(const Screen& screen, const std::string& path);

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3
};
bool writeRgbPng(const RgbImage& image, const std::string& path);
bool readRgbPng(const std::string& path, RgbImage& image);
RgbImage screenToRgb(const Screen& screen);

}  // namespace tirenka::platform
