/*
 * Finds the root mark under the pointer, stores its index in the view state and redraws the
 * readout strip only when that index changes.
 */
#include "plot/pole_zero_cursor.h"

#include "plot/pole_zero_view.h"
#include "plot/s_plane_layout.h"

namespace tirenka {

void poleZeroPointerHandler(Context& ctx) {
    PoleZeroViewState& view = ctx.plot.poleZero;
    const int hovered =
        markAt(rootMarks(view.roots, SPlaneLayout::of(view.roots)), ctx.pointer.x, ctx.pointer.y);
    if (hovered == view.hovered) return;
    view.hovered = hovered;
    drawRootReadout(ctx);
}

}  // namespace tirenka
