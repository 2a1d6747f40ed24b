/*
 * Gives each rasteriser test a fresh Screen, the fonts from loadFonts and a Painter over both. It
 * turns the screen into ordered sets of (x, y) pairs so drawings compare with == and differences
 * print pixel by pixel.
 */
#pragma once
// A painter over a fresh screen, and the pixel sets the rasteriser tests compare.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/painter.h"

namespace tirenka::test {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

inline PixelSet pixelsOf(const platform::Screen& screen, int colour) {
    PixelSet set;
    for (int y = 0; y < platform::Screen::Height; ++y)
        for (int x = 0; x < platform::Screen::Width; ++x)
            if (screen.pixel(x, y) == colour) set.emplace(x, y);
    return set;
}

inline PixelSet nonBlack(const platform::Screen& screen) {
    PixelSet set;
    for (int y = 0; y < platform::Screen::Height; ++y)
        for (int x = 0; x < platform::Screen::Width; ++x)
            if (screen.pixel(x, y) != 0) set.emplace(x, y);
    return set;
}

class PainterTest : public ::testing::Test {
protected:
    platform::Screen screen;
    platform::FontSet fonts = platform::loadFonts();
    // Declared after screen and fonts, so both are built before the painter takes them.
    platform::Painter painter{screen, fonts};
};

}  // namespace tirenka::test
