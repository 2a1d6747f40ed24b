/*
 * Maps grid positions to pixels and back, relative to the view origin ox and oy in the editor
 * state.
 */
#include "editor/grid_view.h"

namespace tirenka {

namespace {
constexpr int BottomPixelRow = 440;  // row oy lies here, just below the work area's content
}

ScreenPoint gridToPixel(const EditorState& editor, GridPos p) {
    // Column ox lands at x 16 and row oy at y 440. A point two columns and three rows past the
    // origin gives (48, 392).
    return {(gridColumn(p) - editor.viewOriginX + 1) * GridStep,
            BottomPixelRow - (gridRow(p) - editor.viewOriginY) * GridStep};
}

bool isInGridWindow(const EditorState& editor, GridPos p) {
    int column = gridColumn(p) - editor.viewOriginX;
    int row = gridRow(p) - editor.viewOriginY;
    // Rows start at 1 because row oy lies below the work area's content.
    return column >= 0 && column < VisibleColumns && row >= 1 && row <= VisibleRows;
}

bool isElementVisible(const EditorState& editor, const Element& element) {
    return isInGridWindow(editor, element.terminals[0]) && isInGridWindow(editor, element.terminals[3]);
}

GridPos pointerGridPos(const EditorState& editor, int x, int y) {
    // Integer division picks the cell: x 47 gives 47 / 16 = 2, so column ox + 1.
    return makeGridPos(x / GridStep - 1 + editor.viewOriginX, (BottomPixelRow - y) / GridStep + editor.viewOriginY);
}

}  // namespace tirenka
