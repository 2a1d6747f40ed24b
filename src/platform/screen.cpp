/*
 * Keeps screen memory as one byte per pixel, row after row, and a two-level palette: each of the
 * 16 colour indices names one of 64 hardware registers, and each register holds a 6-bit RGB. Every
 * mutator masks or range-checks its input and bumps version_, which presenters compare to detect
 * change. colourRgb resolves an index through both levels to 8-bit RGB.
 */
#include "platform/screen.h"

#include <algorithm>

namespace tirenka::platform {

namespace {
// The colour index to register table that resetPalette loads.
constexpr std::array<uint8_t, 16> EgaDefaultMapping{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The EGA register layout: bits 0..2 are primary blue, green, red (2/3 intensity),
// bits 3..5 the secondary ones (1/3 intensity).
Rgb6 egaRegisterColour(int reg) {
    auto level = [reg](int primaryBit, int secondaryBit) {
        // Each set bit adds its share, so a component is 0, 21, 42 or 63; register 7, for example,
        // gives 42 in red, green and blue.
        return static_cast<uint8_t>(((reg >> primaryBit) & 1) * 42 + ((reg >> secondaryBit) & 1) * 21);
    };
    return Rgb6{level(2, 5), level(1, 4), level(0, 3)};
}
}  // namespace

Screen::Screen() : pixels_(static_cast<size_t>(Width) * Height, 0) { resetPalette(); }

uint8_t Screen::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return 0;
    return pixels_[static_cast<size_t>(y) * Width + x];
}

void Screen::setPixel(int x, int y, uint8_t colour) {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return;
    pixels_[static_cast<size_t>(y) * Width + x] = colour & 15;
    // The version is bumped even when the pixel already had that colour.
    ++version_;
}

void Screen::clear(uint8_t colour) {
    std::fill(pixels_.begin(), pixels_.end(), static_cast<uint8_t>(colour & 15));
    ++version_;
}

void Screen::setPalette(int colour, int hardwareRegister) {
    if (colour < 0 || colour > 15) return;
    palette_[colour] = static_cast<uint8_t>(hardwareRegister & 63);
    ++version_;
}

void Screen::setRegister(int hardwareRegister, int r, int g, int b) {
    if (hardwareRegister < 0 || hardwareRegister > 63) return;
    registers_[hardwareRegister] = Rgb6{static_cast<uint8_t>(r & 63), static_cast<uint8_t>(g & 63),
                                        static_cast<uint8_t>(b & 63)};
    ++version_;
}

// The index is masked rather than checked, so out-of-range arguments wrap instead of reading past
// the array.
Rgb6 Screen::registerValue(int hardwareRegister) const { return registers_[hardwareRegister & 63]; }

int Screen::paletteEntry(int colour) const { return palette_[colour & 15]; }

Rgb8 Screen::colourRgb(int colour) const {
    Rgb6 c = registers_[palette_[colour & 15]];
    // Six bits widen to eight by copying the top two bits into the low two, so 63 gives 255, 0
    // stays 0, and 42 gives 168 | 2 = 170.
    auto widen = [](uint8_t v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); };
    return Rgb8{widen(c.r), widen(c.g), widen(c.b)};
}

void Screen::resetPalette() {
    palette_ = EgaDefaultMapping;
    for (int reg = 0; reg < 64; ++reg) registers_[reg] = egaRegisterColour(reg);
    ++version_;
}

}  // namespace tirenka::platform
