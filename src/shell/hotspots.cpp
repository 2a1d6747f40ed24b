/*
 * Builds the main loop's dispatch table once and shares it. The table holds the fixed handlers for
 * movement, close, undo, redo, keys and the tuner, plus one hotspot per toolbar control with its
 * area and bound press handler. findHotspot hit-tests a point against those hotspots.
 */
#include "shell/hotspots.h"

#include "analysis_views/tuner.h"
#include "editor/edit_history.h"
#include "editor/editor_pointer.h"
#include "plot/plot_cursor.h"
#include "plot/plot_keys.h"
#include "shell/exit_request.h"

namespace tirenka {

namespace {

Dispatch buildMainDispatch() {
    Dispatch d{{}, editorPointerHandler, plotPointerHandler, closeWindow, undoEdit, redoEdit, plotKeyPressed,
                runRequestedTuner};
    for (const ToolbarControl& c : toolbarControls())
        d.hotspots[static_cast<size_t>(index(c.id))] = {c.area, controlBinding(c.id).press};
    return d;
}

}  // namespace

const Dispatch& mainDispatch() {
    // Built on the first call, then returned unchanged.
    static const Dispatch dispatch = buildMainDispatch();
    return dispatch;
}

int findHotspot(const HotspotTable& table, int x, int y) {
    // The first match wins, so where areas overlap the lower index takes the press.
    for (int i = 0; i < HotspotCount; ++i)
        if (table[i].contains(x, y)) return i;
    return -1;
}

}  // namespace tirenka
