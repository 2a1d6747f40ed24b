#pragma once
// The schematic editor's own state. Member initialisers are the start values.
#include <array>
#include <cstdint>
#include <optional>

#include "circuit/element.h"
#include "platform/painter.h"

namespace tirenka {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The yellow outline of what a click would place, and the screen it covers.
struct PlacingOutline {
    std::optional<Element> drawn;  // the element as drawn; none while hidden
    ScreenPoint corner;            // where `under` goes back
    platform::SavedImage under;
    uint64_t screenVersion = 0;    // right after it was drawn: nothing has drawn since while equal
};

struct EditorState {
    int viewOriginX = 64;
    int viewOriginY = 64;
    ElementKind currentType = ElementKind::Resistor;
    bool placeVertical = true;
    bool placeHorizontal = false;
    bool placeReflect = false;
    bool placeInvert = false;
    bool copyPending = false;
    int copySource = 0;
    PlacingOutline outline;
    std::array<GridPos, 4> clickPoints{};
    bool clickHit = false;
    bool nodeOverlayShown = false;
    // The component whose properties chose "Tune": the tuner starts once they are closed.
    std::optional<int> tuneRequested;
};

}  // namespace tirenka
