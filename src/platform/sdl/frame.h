#pragma once
// The picture the window shows: screen memory in true colour, one 0xAARRGGBB word per
// pixel, in memory the caller owns (a locked texture or a plain buffer).
#include <cstdint>

#include "platform/screen.h"

namespace tirenka::platform {

struct FrameView {
    uint32_t* pixels = nullptr;
    int width = Screen::Width;
    int height = Screen::Height;
    int pitch = Screen::Width;  // words from one row to the next

    uint32_t& at(int x, int y) const { return pixels[y * pitch + x]; }
};

uint32_t opaque(Rgb8 colour);

// Every pixel of screen memory through the current palette.
void paintScreen(const Screen& screen, FrameView frame);

}  // namespace tirenka::platform
