#pragma once
// Screen memory in true colour, kept up to date by converting only the rows whose
// pixels changed or that hold a colour whose palette value changed: a palette pulse or
// a small drawing costs a small update, not a whole frame.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/screen.h"
#include "platform/frame.h"

namespace tirenka::platform {

class ScreenFrame {
    struct ColourSpan {
        int16_t first = 0, last = -1;
    };

public:
    ScreenFrame();

    // Brings the frame up to date and adds the pixels that may have changed colour to
    // the damage (everything at the first update).
    void update(const Screen& screen, Damage& damage);
    FrameView view() { return FrameView{pixels_.data()}; }

private:
    Box updateRow(const Screen& screen, int y, uint16_t changedColours, bool pixelsChanged);
    Box paletteSpan(int y, uint16_t changedColours) const;
    void measureColours(int y);

    std::vector<uint8_t> indices_;      // screen memory as last converted
    std::vector<uint32_t> pixels_;
    std::vector<uint16_t> rowColours_;  // per row, a bit for each colour index present
    std::vector<ColourSpan> colourSpans_;  // per row and colour, where the colour lies
    std::array<uint32_t, 16> palette_{};
    uint64_t version_ = 0;  // of the screen at the last update
    bool converted_ = false;
};

}  // namespace tirenka::platform
