#pragma once
// The program's own pointer: a white arrow with a black outline, its tip at the pointer
// position. It is drawn into the presented frame only, never into screen memory.
#include "platform/frame.h"

namespace tirenka::platform {

constexpr int ArrowWidth = 11;
constexpr int ArrowHeight = 16;

enum class ArrowPixel { Clear, Outline, Fill };

ArrowPixel arrowPixel(int column, int row);  // Clear outside the arrow's box

// Draws the arrow with its tip at (x, y), clipped to the frame.
void drawArrow(FrameView frame, int x, int y);

}  // namespace tirenka::platform
