#pragma once
// Element icons as pixels: upright on the editor button, with the placement flags on the
// current-element button, and along an element's terminals on the schematic.
#include "platform/painter.h"
#include "program/editor_state.h"

namespace tirenka {

// Rows run from the origin upward when vertical, rightward otherwise; columns across
// them. A flip makes rows (or columns) run the other way.
struct IconOrientation {
    bool vertical = true;
    bool flipRows = false;
    bool flipColumns = false;
};

// Every set pixel of row r and column c, with dr and dc signed by the flips, goes to
// (x + dc, y - dr) when vertical and to (x + dr, y - dc) otherwise.
void paintIcon(platform::Painter& painter, int x, int y, ElementKind kind, IconOrientation orientation, int colour);

// Upright and unmirrored, in colour 0.
void drawIcon(platform::Painter& painter, int x, int y, ElementKind kind);

// In colour 0 as a click would place it with the current Ver/Hor, Ref and Inv flags.
void drawOrientedIcon(platform::Painter& painter, const EditorState& editor, int x, int y, ElementKind kind);

}  // namespace tirenka
