/*
 * Handles the plot's one-letter keys. runPlotKey ignores keys in editor mode and folds capitals to
 * lower case. act then picks the action, and each action reports whether it did anything. A key
 * that is not a plot key gives nullopt and falls through to the caller. A plot key with nothing to
 * act on gives false and a beep. Holding or clearing curves replots only when the held curves
 * changed. Landmark jumps and the cursor exchange move the real pointer and let cursorAtPointer
 * place the cursor from it.
 */
#include "plot/plot_keys.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "plot/held_curves.h"
#include "plot/landmark_marks.h"
#include "plot/plot_cursor.h"
#include "plot/plot_layout.h"
#include "plot/sweep_and_plot.h"

namespace tirenka {

namespace {

// A cursor column of 0 stands for no cursor, as do the second cursor's checks below.
bool cursorShown(const Context& ctx) { return !ctx.plot.plotCursorAbsent && ctx.plot.cursor.column != 0; }

// The pointer, and with it the cursor, on column x; at the middle of the gain graph
// when the pointer is not over the plot.
void moveCursorTo(Context& ctx, int x) {
    const PlotLayout l = PlotLayout::forPhaseShown(ctx.settings.showPhase);
    // The pointer keeps its row only between the top of the phase graph and the bottom of the gain
    // graph.
    const bool over = ctx.pointer.y >= l.phaseTop && ctx.pointer.y <= l.gainBottom;
    const int y = over ? ctx.pointer.y : (l.gainTop + l.gainBottom) / 2;
    // The context's pointer fields are updated as well as the screen pointer, because
    // cursorAtPointer reads the new position from them.
    ctx.gfx.setPointerPosition(x, y);
    ctx.pointer.x = x;
    ctx.pointer.y = y;
    cursorAtPointer(ctx);
}

// The landmarks' columns of the plot, each once, from left to right.
std::vector<int> landmarkColumns(const Context& ctx) {
    std::vector<int> columns;
    // Without landmarks there are no columns, so both jumps refuse.
    if (!ctx.plot.landmarks) return columns;
    const PlotLayout l = PlotLayout::forPhaseShown(ctx.settings.showPhase);
    const PlotRanges ranges = PlotRanges::of(ctx.settings);
    const bool linear = ctx.settings.frequencyAxis == AxisScale::linear;
    for (double f : landmarkFrequencies(*ctx.plot.landmarks)) {
        // The negated test also drops NaN frequencies, which fail both comparisons.
        if (!(f >= ranges.f1 && f <= ranges.f2)) continue;
        columns.push_back(std::clamp(frequencyColumn(l, f, ranges, linear), l.left, l.right));
    }
    // Sorting and removing duplicates lets the binary searches below work, and makes two landmarks
    // on one column count once.
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    return columns;
}

std::optional<int> landmarkBeside(const Context& ctx, int direction) {
    // With no cursor the search starts just outside the plot, so n finds the leftmost landmark and
    // p the rightmost.
    const int from = cursorShown(ctx) ? ctx.plot.cursor.column : (direction > 0 ? 0 : SweepColumns::Last + 1);
    const std::vector<int> columns = landmarkColumns(ctx);
    if (direction > 0) {
        // upper_bound skips a landmark under the cursor. With landmarks at 100, 200 and 300 and
        // the cursor at 200, n gives 300, and p, through lower_bound minus one, gives 100.
        const auto next = std::upper_bound(columns.begin(), columns.end(), from);
        if (next != columns.end()) return *next;
    } else {
        const auto next = std::lower_bound(columns.begin(), columns.end(), from);
        if (next != columns.begin()) return *(next - 1);
    }
    return std::nullopt;
}

bool jumpToLandmark(Context& ctx, int direction) {
    const std::optional<int> x = landmarkBeside(ctx, direction);
    if (!x) return false;
    moveCursorTo(ctx, *x);
    return true;
}

bool fixSecondCursor(Context& ctx) {
    if (!cursorShown(ctx)) return false;
    toggleSecondCursor(ctx, ctx.plot.cursor.column);
    return true;
}

bool exchangeCursors(Context& ctx) {
    // The second cursor's column is read before moveSecondCursor overwrites it. The cursor then
    // goes to that old column.
    const int other = ctx.plot.second.column;
    if (!cursorShown(ctx) || other == 0) return false;
    moveSecondCursor(ctx, ctx.plot.cursor.column);
    moveCursorTo(ctx, other);
    return true;
}

// A change of the held curves, drawn at once.
bool redrawnAfter(Context& ctx, bool changed) {
    // The plot is redrawn only when the held curves actually changed.
    if (changed) replotUnderPointer(ctx);
    return changed;
}

// Whether the key acted; nothing when it is none of the plot's keys.
std::optional<bool> act(Context& ctx, int key) {
    switch (key) {
        case plotKey::Hold: return redrawnAfter(ctx, holdCurve(ctx));
        case plotKey::Clear: return redrawnAfter(ctx, clearHeldCurves(ctx));
        case plotKey::Fix: return fixSecondCursor(ctx);
        case plotKey::NextLandmark: return jumpToLandmark(ctx, +1);
        case plotKey::PreviousLandmark: return jumpToLandmark(ctx, -1);
        case plotKey::OtherCursor: return exchangeCursors(ctx);
        default: break;
    }
    return std::nullopt;
}

}  // namespace

bool runPlotKey(Context& ctx, int code) {
    if (ctx.state.editorMode) return false;
    // Only A–Z are folded; every other code reaches act unchanged.
    const std::optional<bool> acted = act(ctx, code >= 'A' && code <= 'Z' ? std::tolower(code) : code);
    // A plot key that could not act beeps. Either way the key counts as handled.
    if (acted && !*acted) ctx.gfx.refusalBeep();
    return acted.has_value();
}

void plotKeyPressed(Context& ctx) { runPlotKey(ctx, ctx.pointer.key); }

}  // namespace tirenka
