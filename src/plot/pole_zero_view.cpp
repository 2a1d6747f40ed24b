/*
 * Draws the pole-zero view into the plot area. It clears the area, draws the decade rings and
 * axes, one mark per distinct root, the title with the unstable warning, the factor list at the
 * right and the readout strip. Layout and marks are rebuilt from ctx.plot.poleZero on every call,
 * so the hovered index that the pointer handler stored picks out the same mark here.
 */
#include "plot/pole_zero_view.h"

#include <algorithm>
#include <cmath>

#include "core/text_entries.h"
#include "core/text_tables.h"
#include "plot/frequency_labels.h"
#include "plot/plot_colours.h"
#include "plot/plot_cursor.h"
#include "plot/plot_layout.h"
#include "plot/pole_zero_lines.h"
#include "toolkit/panels.h"
#include "toolkit/pen_scope.h"

namespace tirenka {

namespace {

using namespace s_plane;

constexpr int TitleX = 15, TitleY = 10, UnstableY = 22;
// ListWidth counts characters of font 0 and is passed as the wrap width of the list lines.
constexpr int ListX = 345, ListTop = 10, ListBottom = 425, ListWidth = 36;  // in font 0 characters
constexpr int ReadoutX = 15, ReadoutTop = 352, ReadoutBottom = 425;
constexpr int RowHeight = 10;
constexpr int MarkHalf = 4;

void useBitmapFont(platform::Painter& p) { p.setTextStyle(0, platform::TextDirection::Horizontal, 1); }

void writeLines(platform::Painter& p, int x, int top, int bottom, const std::vector<std::string>& lines) {
    // This is the number of rows that fit: the list's 415 pixels give 41 rows, and the readout's
    // 73 give 7.
    const std::size_t fit = static_cast<std::size_t>((bottom - top) / RowHeight);
    for (std::size_t i = 0; i < lines.size() && i < fit; ++i) {
        // The last row says that more would follow.
        const bool cut = i + 1 == fit && lines.size() > fit;
        p.outTextXY(x, top + static_cast<int>(i) * RowHeight, cut ? "..." : lines[i]);
    }
}

// The rings of the decades with their values in rad/s along the positive real axis, a
// label left out where it would run into the one before; then the axes.
void drawPlane(Context& ctx, const SPlaneLayout& layout) {
    platform::Painter& p = ctx.painter;
    p.setLineStyle(platform::LineStyle::Solid, 0, 1);
    // labelEnd is the right end of the last label written. A label starting within 2 pixels of it
    // is skipped, though its ring is still drawn.
    int labelEnd = CentreX;
    for (int d = layout.lowDecade(); d <= layout.highDecade(); ++d) {
        const int r = layout.ringRadius(d);
        p.setColor(plotColour::Grid);
        p.circle(CentreX, CentreY, r);
        const std::string label = frequencyText(std::pow(10.0, d), std::pow(10.0, d));
        // Each label is centred where its ring crosses the positive real axis.
        const int x = CentreX + r - p.textWidth(label) / 2;
        if (x <= labelEnd + 2) continue;
        p.setColor(plotColour::Axis);
        p.outTextXY(x, CentreY + 4, label);
        labelEnd = x + p.textWidth(label);
    }
    p.setColor(plotColour::Axis);
    // Both axes reach 6 pixels beyond the plane's radius on each side.
    p.line(CentreX - Radius - 6, CentreY, CentreX + Radius + 6, CentreY);
    p.line(CentreX, CentreY - Radius - 6, CentreX, CentreY + Radius + 6);
    p.outTextXY(CentreX + 4, CentreY - Radius - 6, "jw");
    const std::string unit = labelText(labelEntry::RadiansPerSecondUnit, ctx.settings.language);
    p.outTextXY(CentreX + Radius + 6 - p.textWidth(unit), CentreY + Radius + 2, unit);
}

void drawMark(platform::Painter& p, const RootMark& m) {
    const int x = m.at.x, y = m.at.y;
    if (m.pole) {
        // A pole in the right half-plane takes the unstable colour in place of the pole colour.
        p.setColor(rightHalfPlane(m.root) ? plotColour::Unstable : plotColour::Pole);
        p.line(x - MarkHalf, y - MarkHalf, x + MarkHalf, y + MarkHalf);
        p.line(x - MarkHalf, y + MarkHalf, x + MarkHalf, y - MarkHalf);
    } else {
        p.setColor(plotColour::Zero);
        p.circle(x, y, MarkHalf);
    }
    // A repeat count is written above and to the right of the mark.
    if (m.count > 1) p.outTextXY(x + MarkHalf + 2, y - MarkHalf - 7, std::to_string(m.count));
}

void drawList(Context& ctx) {
    platform::Painter& p = ctx.painter;
    const PoleZeroViewState& view = ctx.plot.poleZero;
    useBitmapFont(p);
    p.setColor(colour::White);
    writeLines(p, ListX, ListTop, ListBottom,
               poleZeroListLines(view.roots, ctx.settings.frequencyUnit, ctx.settings.language, ListWidth));
}

void drawTitle(Context& ctx) {
    platform::Painter& p = ctx.painter;
    const PoleZeroViewState& view = ctx.plot.poleZero;
    useBitmapFont(p);
    p.setColor(plotColour::Axis);
    p.outTextXY(TitleX, TitleY, poleZeroTitle(view.choice, ctx.settings.language));
    // The unstable line is written only when some pole lies in the right half-plane.
    if (std::none_of(view.roots.poles.begin(), view.roots.poles.end(), rightHalfPlane)) return;
    p.setColor(plotColour::Unstable);
    p.outTextXY(TitleX, UnstableY, text(TextTableId::Message, messageEntry::Unstable, ctx.settings.language));
}

}  // namespace

void drawPoleZeroView(Context& ctx) {
    Graphics& g = ctx.gfx;
    platform::Painter& p = ctx.painter;
    g.hidePointer();
    dropCursor(ctx);
    const PenScope pen(g, platform::TextDirection::Horizontal);
    p.setFillStyle(1, colour::Black);
    // Filling the whole plot area with black removes whatever the work area showed before.
    p.bar(plot_area::X1, plot_area::Y1, plot_area::X2, plot_area::Y2);
    const PoleZeroViewState& view = ctx.plot.poleZero;
    const SPlaneLayout layout = SPlaneLayout::of(view.roots);
    drawPlane(ctx, layout);
    for (const RootMark& m : rootMarks(view.roots, layout)) drawMark(p, m);
    drawTitle(ctx);
    drawList(ctx);
    // The readout is drawn last, so a hovered index still kept in the view state shows again after
    // a full redraw.
    drawRootReadout(ctx);
}

void drawRootReadout(Context& ctx) {
    platform::Painter& p = ctx.painter;
    const PenScope pen(p);
    p.setFillStyle(1, colour::Black);
    // The strip runs to 10 pixels short of the list and is cleared even when no root is hovered,
    // which removes the previous readout.
    p.bar(ReadoutX, ReadoutTop, ListX - 10, ReadoutBottom);
    const PoleZeroViewState& view = ctx.plot.poleZero;
    // The marks are built the same way as in poleZeroPointerHandler, so view.hovered indexes the
    // same list.
    const std::vector<RootMark> marks = rootMarks(view.roots, SPlaneLayout::of(view.roots));
    // The index -1 (no root under the cursor), or any index outside the current marks, leaves the
    // strip blank.
    if (view.hovered < 0 || view.hovered >= static_cast<int>(marks.size())) return;
    useBitmapFont(p);
    p.setColor(colour::White);
    writeLines(p, ReadoutX, ReadoutTop, ReadoutBottom,
               rootReadoutLines(marks[static_cast<size_t>(view.hovered)], ctx.settings.frequencyUnit,
                                ctx.settings.language));
}

}  // namespace tirenka
