// The highlight that follows the pointer over a dialog's rows, and the press of a row.
// The highlight is drawn only when it moves, so nothing flickers while the pointer rests.
#include "toolkit/dialog.h"
#include "toolkit/panels.h"
#include "toolkit/pointer_hidden.h"

namespace tirenka {

namespace {

int rowTop(const ItemRows& rows, int row) { return rows.top - 10 + DialogRowHeight * row; }

bool outside(const PointerReading& p, const ItemRows& rows) {
    return p.x < rows.left || p.x > rows.right || p.y < rows.top + 11 || p.y > rows.bottom;
}

void removeHighlight(Graphics& g, const ItemRows& rows) {
    DialogState& d = g.dialogs;
    if (d.highlightDrawn) drawItemBox(g, d.currentChoice, colour::Grey, colour::Grey, rows);
    d.highlightDrawn = false;
    d.currentChoice = 0;
}

void highlight(Graphics& g, int row, const ItemRows& rows) {
    removeHighlight(g, rows);
    drawItemBox(g, row, colour::White, colour::DarkGrey, rows);
    g.dialogs.currentChoice = row;
    g.dialogs.highlightDrawn = true;
}

// The row as a button, its text one pixel lower and to the right when pressed.
void drawRowButton(Graphics& g, int row, const ItemRows& rows, bool pressed) {
    PointerHidden hidden(g);
    const int shift = pressed ? 1 : 0;
    drawTitledPanel(g, rows.left + 3, rowTop(rows, row), rows.right - rows.left - 6, DialogRowHeight,
                    rows.left + 7 + shift, rows.top + DialogRowHeight * (row - 1) + 11 + shift,
                    g.dialogs.item(row + rows.offset).text, colour::DarkGrey, false);
    if (pressed)
        drawItemBox(g, row, colour::DarkGrey, colour::White, rows);
    else
        drawItemBox(g, row, colour::White, colour::DarkGrey, rows);
}

}  // namespace

int trackItems(Graphics& g, PointerReading& pointer, const ItemRows& rows) {
    const DialogState& d = g.dialogs;
    for (;;) {
        pointer = g.pollPointer();
        if (pointer.escape || outside(pointer, rows)) {
            removeHighlight(g, rows);
            return 0;
        }
        // Over a separator or below the last item the highlight stays where it was.
        int row = (pointer.y - rows.top + 7) / DialogRowHeight;
        if (row != d.currentChoice && d.isChoice(row + rows.offset)) highlight(g, row, rows);
        if (pointer.buttons == 1) return d.currentChoice;
    }
}

int pickItem(Graphics& g, PointerReading& pointer, const ItemRows& rows) {
    int row = trackItems(g, pointer, rows);
    if (row == 0) return 0;
    drawRowButton(g, row, rows, true);
    g.waitForRelease();
    drawRowButton(g, row, rows, false);
    return row;
}

void drawItemBox(Graphics& g, int row, int colourTopLeft, int colourBottomRight, const ItemRows& rows) {
    if (row == 0) return;
    PointerHidden hidden(g);
    platform::Painter& p = g.painter();
    const int r = rowTop(rows, row);
    const int left = rows.left + 3, right = rows.right - 3;
    p.setColor(colourTopLeft);
    p.line(left, r, right, r);
    p.line(left, r, left, r + DialogRowHeight);
    p.setColor(colourBottomRight);
    p.line(right, r, right, r + DialogRowHeight);
    p.line(right, r + DialogRowHeight, left, r + DialogRowHeight);
}

}  // namespace tirenka
