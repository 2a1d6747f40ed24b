#include "shell/hotspots.h"

#include "analysis/ui/analysis_command.h"
#include "circuit/ui/editor_pointer.h"
#include "circuit/ui/element_palette.h"
#include "circuit/ui/node_overlay.h"
#include "circuit/ui/placement_controls.h"
#include "plot/plot_cursor.h"
#include "shell/exit_dialog.h"
#include "shell/exit_request.h"
#include "shell/files_menu.h"
#include "shell/setup_dialog.h"
#include "shell/main_loop.h"
#include "shell/toolbar_controls.h"

namespace tirenka {

namespace {

void workArea(Context& ctx) { handlePointer(ctx); }

// Controls whose handlers are not part of the program yet have no handler: a press
// there does nothing.
constexpr Dispatch MainDispatch{
    {{
        {10, 10, 620, 437, workArea},  // work area
        {115, 443, 190, 453, analysisNodeClicked},  // analysis-node spinner
        {115, 461, 190, 471, resolutionClicked},  // resolution spinner
        {93, 443, 104, 453, selectShift},   // "M"
        {93, 461, 104, 471, selectZoom},   // "Z"
        {199, 447, 223, 471, analysisButtonClicked},  // analysis button
        {40, 452, 51, 462, frequencyRangeDownClicked},  // frequency range "-"
        {74, 452, 85, 462, frequencyRangeUpClicked},  // frequency range "+"
        {57, 443, 68, 453, gainRangeUpClicked},  // gain range "+"
        {57, 461, 68, 471, gainRangeDownClicked},  // gain range "-"
        {317, 452, 349, 462, analysisDialogClicked},  // analysis dialog
        {292, 443, 310, 453, selectVolt},  // "Vt"
        {292, 461, 310, 471, selectDecibel},  // "dB"
        {268, 443, 286, 453, selectLogarithmic},  // "Lg"
        {268, 461, 286, 471, selectLinear},  // "Ln"
        {244, 443, 262, 453, selectRadians},  // "Rd"
        {244, 461, 262, 471, selectHertz},  // "Hz"
        {400, 447, 424, 471, openElementPalette},  // current-element button
        {494, 461, 518, 471, toggleReflectPlacement},  // "Ref"
        {494, 443, 518, 453, toggleInvertPlacement},  // "Inv"
        {464, 461, 488, 471, selectVerticalPlacement},  // "Ver"
        {464, 443, 488, 453, selectHorizontalPlacement},  // "Hor"
        {523, 443, 547, 453, selectInclude},  // "Inc"
        {523, 461, 547, 471, selectDelete},  // "Del"
        {370, 443, 394, 453, toggleWireMode},  // wire mode
        {429, 447, 453, 471, editorButtonClicked},  // editor button
        {369, 461, 393, 471, showNodeNumbers},  // node-number overlay
        {600, 447, 624, 471, filesMenu},  // files menu
        {569, 443, 593, 453, exitDialog},  // exit dialog
        {569, 461, 593, 471, setupDialog},  // setup dialog
    }},
    editorPointerHandler,  // editor pointer handler
    plotPointerHandler,  // plot pointer handler
    closeWindow,
};

}  // namespace

const Dispatch& mainDispatch() { return MainDispatch; }

int findHotspot(const HotspotTable& table, int x, int y) {
    for (int i = 0; i < HotspotCount; ++i)
        if (table[i].contains(x, y)) return i;
    return -1;
}

}  // namespace tirenka
