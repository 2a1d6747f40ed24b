#pragma once
// The picture a display shows: screen memory in true colour with the program's arrow on
// top, brought up to date by what changed since the last time.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/frame.h"
#include "platform/letterbox.h"
#include "platform/screen_frame.h"

namespace tirenka::platform {

class FrameComposer {
public:
    FrameComposer() : composite_(static_cast<size_t>(Screen::Width) * Screen::Height, 0xff000000u) {}

    // The arrow's tip at `arrow`, or no arrow; `whole` counts every pixel as changed.
    // Returns what changed in the picture.
    Damage compose(const Screen& screen, std::optional<Point> arrow, bool whole);
    FrameView picture() { return FrameView{composite_.data()}; }

private:
    ScreenFrame frame_;
    std::vector<uint32_t> composite_;  // the screen with the arrow, 640 x 480
    std::optional<Point> shownArrow_;
};

}  // namespace tirenka::platform
