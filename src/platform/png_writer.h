#pragma once
// Pictures of screen memory as PNG files, in the screen's colours.
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace tirenka::platform {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3
};

// The bytes of an 8-bit RGB PNG file of the image; nothing for an image without pixels.
std::optional<std::string> encodeRgbPng(const RgbImage& image);
// The screen through its palette, for a file the caller writes.
std::optional<std::string> encodeScreenPng(const Screen& screen);

// Writes the file in place (the tests' pictures). False on failure.
bool writeRgbPng(const RgbImage& image, const std::string& path);
bool readRgbPng(const std::string& path, RgbImage& image);
RgbImage screenToRgb(const Screen& screen);

}  // namespace tirenka::platform
