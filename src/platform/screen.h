#pragma once
// Screen memory of the 640 x 480, 16-colour display and its palette registers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tirenka::platform {

struct Rgb6 {
    uint8_t r = 0, g = 0, b = 0;  // each 0..63
};

struct Rgb8 {
    uint8_t r = 0, g = 0, b = 0;
};

class Screen {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;

    Screen();

    uint8_t pixel(int x, int y) const;              // 0 outside the screen
    void setPixel(int x, int y, uint8_t colour);    // ignored outside the screen
    void clear(uint8_t colour = 0);

    // Direct row access for rasterisers that already clipped.
    uint8_t* row(int y) { return &pixels_[static_cast<std::size_t>(y) * Width]; }
    const uint8_t* row(int y) const { return &pixels_[static_cast<std::size_t>(y) * Width]; }

    // Palette: colour index -> hardware register (0..63) -> RGB on 0..63.
    void setPalette(int colour, int hardwareRegister);
    void setRegister(int hardwareRegister, int r, int g, int b);  // keeps the low 6 bits
    Rgb6 registerValue(int hardwareRegister) const;
    int paletteEntry(int colour) const;
    Rgb8 colourRgb(int colour) const;  // 8-bit per component, as a display shows it
    void resetPalette();               // the EGA default mapping and register values

    // Bumped on every change of pixels or palette; presenters compare it.
    uint64_t version() const { return version_; }
    void touch() { ++version_; }

private:
    std::vector<uint8_t> pixels_;
    std::array<uint8_t, 16> palette_{};
    std::array<Rgb6, 64> registers_{};
    uint64_t version_ = 1;
};

}  // namespace tirenka::platform
