#include "plot/plot_cursor.h"

#include "plot/analyse_point.h"
#include "plot/compare_strip.h"
#include "plot/plot_colours.h"
#include "plot/plot_layout.h"
#include "plot/plot_readout.h"
#include "plot/pole_zero_cursor.h"

namespace tirenka {

namespace {

bool overPlot(const PlotLayout& l, int x, int y) {
    return x >= l.left && x <= l.right && y >= l.phaseTop && y <= l.gainBottom;
}

void putBack(platform::Painter& p, SavedColumn& saved) {
    if (saved.image.empty()) return;
    p.putImage(saved.x, saved.y, saved.image);
    saved.image = {};
}

// Saves the screen under the column from top to bottom and draws the line over it.
SavedColumn drawLine(platform::Painter& p, int x, int top, int bottom) {
    SavedColumn saved{x, top, p.getImage(x, top, x, bottom)};
    p.line(x, top, x, bottom);
    return saved;
}

void drawLines(Context& ctx, PlotCursor& cursor, int x, int colour) {
    const PlotLayout l = PlotLayout::forPhaseShown(ctx.settings.showPhase);
    platform::Painter& p = ctx.painter;
    p.setColor(colour);
    p.setLineStyle(platform::LineStyle::Solid, 0, 1);
    cursor.gain = drawLine(p, x, l.gainTop, l.gainBottom);
    if (ctx.settings.showPhase) cursor.phase = drawLine(p, x, l.phaseTop, l.phaseBottom);
    cursor.column = x;
}

void eraseLines(Context& ctx, PlotCursor& cursor) {
    putBack(ctx.painter, cursor.gain);
    putBack(ctx.painter, cursor.phase);
}

void drawCursor(Context& ctx, int x) {
    eraseCursor(ctx);
    drawLines(ctx, ctx.plot.cursor, x, plotColour::Cursor);
    ctx.plot.plotCursorAbsent = false;
}

// On the plot of the last complete sweep every column can be read: one the sweep did not
// compute is solved when the cursor reaches it. A plot that was stopped, that met a point
// without an answer or that the settings no longer describe offers its computed columns only.
bool readable(Context& ctx, int x) {
    const bool current = ctx.state.resultsValid && ctx.plot.sweepComplete;
    return current ? obtainColumn(ctx, x) : ctx.plot.columns[x].valid;
}

}  // namespace

void toggleSecondCursor(Context& ctx, int x) { moveSecondCursor(ctx, ctx.plot.second.column == x ? 0 : x); }

void cursorAtPointer(Context& ctx) {
    const PlotLayout layout = PlotLayout::forPhaseShown(ctx.settings.showPhase);
    const int x = ctx.pointer.x;
    if (!overPlot(layout, x, ctx.pointer.y)) {
        eraseCursor(ctx);
        ctx.plot.plotCursorAbsent = true;
    } else if (readable(ctx, x)) {
        drawCursor(ctx, x);
    }
    drawCompareStrip(ctx);
}

void plotPointerHandler(Context& ctx) {
    if (ctx.plot.poleZero.shown) return poleZeroPointerHandler(ctx);
    const PlotLayout layout = PlotLayout::forPhaseShown(ctx.settings.showPhase);
    cursorAtPointer(ctx);
    if (!overPlot(layout, ctx.pointer.x, ctx.pointer.y)) return;
    const int column = ctx.plot.cursor.column;
    if (column == 0) return;
    if ((ctx.pointer.buttons & 2) && !ctx.plot.plotCursorAbsent) toggleSecondCursor(ctx, column);
    showReadout(ctx, column);
}

// Each saved stretch goes back where it was taken, whatever the phase setting is now.
void eraseCursor(Context& ctx) {
    if (ctx.plot.plotCursorAbsent) return;
    eraseLines(ctx, ctx.plot.cursor);
}

void dropCursor(Context& ctx) {
    for (PlotCursor* cursor : {&ctx.plot.cursor, &ctx.plot.second}) {
        cursor->gain.image = {};
        cursor->phase.image = {};
    }
    ctx.plot.plotCursorAbsent = true;
    ctx.plot.stripShown = false;
}

void moveSecondCursor(Context& ctx, int x) {
    const bool moving = !ctx.plot.plotCursorAbsent;
    eraseCursor(ctx);
    eraseLines(ctx, ctx.plot.second);
    ctx.plot.second.column = 0;
    if (x != 0) drawLines(ctx, ctx.plot.second, x, plotColour::SecondCursor);
    if (moving) drawCursor(ctx, ctx.plot.cursor.column);
    drawCompareStrip(ctx);
}

void showSecondCursor(Context& ctx) {
    if (ctx.plot.second.column != 0) drawLines(ctx, ctx.plot.second, ctx.plot.second.column, plotColour::SecondCursor);
    drawCompareStrip(ctx);
}

}  // namespace tirenka
