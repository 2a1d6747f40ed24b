#pragma once
// The mouse-sensitive rectangles of the main screen and what a press inside runs.
#include <array>
#include <cstdint>

namespace tirenka {

struct Context;
using Handler = void (*)(Context&);

struct Hotspot {
    uint16_t x1, y1, x2, y2;
    Handler handler;  // nullptr: the control is not wired yet
    // Border pixels do not belong to the rectangle.
    bool contains(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};

inline constexpr int HotspotCount = 30;
using HotspotTable = std::array<Hotspot, HotspotCount>;

// What the main loop dispatches to.
struct Dispatch {
    HotspotTable hotspots;
    Handler editorPointer;   // a movement while the editor owns the work area
    Handler plotPointer;     // a movement while the plot owns it
    Handler closeRequested;  // the window's close button
};

const Dispatch& mainDispatch();

// Index 0..29 of the first hotspot that strictly contains (x, y), or -1.
int findHotspot(const HotspotTable& table, int x, int y);

}  // namespace tirenka
