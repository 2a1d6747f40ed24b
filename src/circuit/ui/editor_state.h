/*
 * Holds the editor's view origin, the type and orientation used for placing, a pending copy, and
 * the cursor dots and click points that the pointer handling rewrites on each move.
 */
#pragma once
// The schematic editor's own state. Member initialisers are the start values.
#include <array>
#include <cstdint>

#include "circuit/element.h"

namespace tirenka {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct EditorState {
    int viewOriginX = 64;
    int viewOriginY = 64;
    int currentType = 1;
    bool placeVertical = true;
    bool placeHorizontal = false;
    bool placeReflect = false;
    bool placeInvert = false;
    bool copyPending = false;
    int copySource = 0;
    // Both cursor dots start at the same point until the first cursor draw moves them apart.
    ScreenPoint cursorA{96, 104};
    ScreenPoint cursorB{96, 104};
    bool cursorVertical = true;
    std::array<GridPos, 4> clickPoints{};
    bool clickHit = false;
    bool nodeOverlayShown = false;
};

}  // namespace tirenka
