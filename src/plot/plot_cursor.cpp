#include "plot/plot_cursor.h"

#include "plot/analyse_point.h"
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

void drawCursor(Context& ctx, const PlotLayout& l, int x) {
    platform::Painter& p = ctx.painter;
    p.setColor(plotColour::Cursor);
    p.setLineStyle(platform::LineStyle::Solid, 0, 1);
    eraseCursor(ctx);
    PlotCursor& cursor = ctx.plot.cursor;
    cursor.gain = drawLine(p, x, l.gainTop, l.gainBottom);
    if (ctx.settings.showPhase) cursor.phase = drawLine(p, x, l.phaseTop, l.phaseBottom);
    cursor.column = x;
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

void plotPointerHandler(Context& ctx) {
    if (ctx.plot.poleZero.shown) return poleZeroPointerHandler(ctx);
    const PlotLayout layout = PlotLayout::forPhaseShown(ctx.settings.showPhase);
    const int x = ctx.pointer.x;
    if (!overPlot(layout, x, ctx.pointer.y)) {
        eraseCursor(ctx);
        ctx.plot.plotCursorAbsent = true;
        return;
    }
    if (readable(ctx, x)) drawCursor(ctx, layout, x);
    if (ctx.plot.cursor.column != 0) showReadout(ctx, ctx.plot.cursor.column);
}

// Each saved stretch goes back where it was taken, whatever the phase setting is now.
void eraseCursor(Context& ctx) {
    if (ctx.plot.plotCursorAbsent) return;
    putBack(ctx.painter, ctx.plot.cursor.gain);
    putBack(ctx.painter, ctx.plot.cursor.phase);
}

void dropCursor(Context& ctx) {
    ctx.plot.cursor.gain.image = {};
    ctx.plot.cursor.phase.image = {};
    ctx.plot.plotCursorAbsent = true;
}

}  // namespace tirenka
