#pragma once
// The screen under an open dialog, put back exactly when the dialog closes.
#include <cstdint>

#include "platform/painter.h"

namespace tirenka {

struct SavedRegion {
    uint16_t x = 0;  // top-left corner of the dialog's outer frame
    uint16_t y = 0;
    // The title bar sits 3 title heights above the frame. Kept with the image so that
    // closing puts it back where it was taken, whatever was opened in between.
    int titleHeight = 0;
    platform::SavedImage image;

    bool empty() const { return image.empty(); }
};

}  // namespace tirenka
