#pragma once
// The mouse-sensitive rectangles of the main screen and what a press inside runs.
#include <array>

#include "shell/control_bindings.h"

namespace tirenka {

struct Hotspot {
    ScreenRect area;
    Handler handler;  // nullptr: a press there does nothing
    bool contains(int x, int y) const { return area.containsStrictly(x, y); }
};

inline constexpr int HotspotCount = ControlCount;
using HotspotTable = std::array<Hotspot, HotspotCount>;

// What the main loop dispatches to.
struct Dispatch {
    HotspotTable hotspots;
    Handler editorPointer;   // a movement while the editor owns the work area
    Handler plotPointer;     // a movement while the plot owns it
    Handler closeRequested;  // the window's close button
    Handler undo;            // Ctrl+Z
    Handler redo;            // Ctrl+Y
    Handler plotKey;         // another key while the plot owns the work area
    Handler tune;            // the tuner an element's properties asked for
};

// The toolbar's controls at their own indices (index(Control)).
const Dispatch& mainDispatch();

// Index of the first hotspot that strictly contains (x, y), or -1.
int findHotspot(const HotspotTable& table, int x, int y);

}  // namespace tirenka
