#pragma once
// Helpers for the dialog tests: a screen full of a pattern that shows any pixel a
// dialog fails to put back, and where a dialog will stand before a script is written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/rig.h"
#include "support/ui/dialog_box.h"
#include "toolkit/dialog.h"

namespace tirenka::test {

inline void paintPattern(platform::Screen& screen) {
    for (int y = 0; y < platform::Screen::Height; ++y)
        for (int x = 0; x < platform::Screen::Width; ++x)
            screen.setPixel(x, y, static_cast<uint8_t>((x * 7 + y * 13 + (x / 5) * (y / 3)) % 16));
}

inline std::vector<uint8_t> snapshot(const platform::Screen& screen) {
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(platform::Screen::Width) * platform::Screen::Height);
    for (int y = 0; y < platform::Screen::Height; ++y)
        pixels.insert(pixels.end(), screen.row(y), screen.row(y) + platform::Screen::Width);
    return pixels;
}

// The inner-panel corner and content size a dialog gets, found by opening and closing it.
inline DialogBox probeDialog(Rig& rig, int x, int y, std::string_view title, const std::string& script) {
    SavedRegion scratch;
    openDialog(rig.ctx.gfx, x, y, title, script, scratch);
    closeDialog(rig.ctx.gfx, scratch);
    return {x, y, rig.ctx.gfx.dialogs.width, rig.ctx.gfx.dialogs.height};
}

}  // namespace tirenka::test
