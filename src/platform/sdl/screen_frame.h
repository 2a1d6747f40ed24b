#pragma once
// Screen memory in true colour, kept up to date by converting only the rows whose
// pixels changed or that hold a colour whose palette value changed: a palette pulse or
// a small drawing costs a small update, not a whole frame.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/screen.h"
#include "platform/sdl/frame.h"

namespace tirenka::platform {

class ScreenFrame {
public:
    ScreenFrame();

    // Brings the frame up to date; returns the box of pixels whose colour changed
    // (everything at the first update).
    Box update(const Screen& screen);
    FrameView view() { return FrameView{pixels_.data()}; }

private:
    Box updateRow(const Screen& screen, int y);

    std::vector<uint8_t> indices_;      // screen memory as last converted
    std::vector<uint32_t> pixels_;
    std::vector<uint16_t> rowColours_;  // per row, a bit for each colour index present
    std::array<uint32_t, 16> palette_{};
    bool converted_ = false;
};

}  // namespace tirenka::platform
