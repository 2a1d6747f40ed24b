#pragma once
// Text in the three fonts, measured and drawn for a text style.
#include <cstdint>
#include <string_view>

#include "platform/fonts.h"
#include "platform/painter.h"
#include "platform/screen.h"

namespace tirenka::platform {

int measureTextWidth(const FontSet& fonts, const TextStyle& style, std::string_view text);
int measureTextHeight(const FontSet& fonts, const TextStyle& style);

// The top-left corner of the text's box at (x, y); vertical text reads upward.
void renderText(Screen& screen, const FontSet& fonts, const TextStyle& style, int x, int y, std::string_view text,
                uint8_t colour);

}  // namespace tirenka::platform
