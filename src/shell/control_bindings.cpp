/*
 * Binds each toolbar control to its handlers in one constant table, ordered like the Control
 * enumeration, so a control's binding is read by its index with no search. Entries made with press
 * carry only a press handler. Entries made with drawn also carry a draw handler, which the main
 * screen calls for controls with a drawn face. A compile-time check keeps the table's order equal
 * to index(), and controlBinding relies on that to read straight from the table.
 */
#include "shell/control_bindings.h"

#include <array>

#include "analysis_views/analysis_command.h"
#include "analysis_views/range_buttons.h"
#include "editor/editor_buttons.h"
#include "editor/element_palette.h"
#include "editor/node_overlay.h"
#include "editor/placement_controls.h"
#include "shell/exit_dialog.h"
#include "shell/files_menu.h"
#include "shell/main_loop.h"
#include "shell/pair_commands.h"
#include "shell/setup_dialog.h"
#include "shell/spinner_commands.h"
#include "toolbar/toolbar_spinners.h"

namespace tirenka {

namespace {

using C = Control;

// A press in the work area runs the current mode's pointer handler, the same handler a pointer
// movement runs.
void workArea(Context& ctx) { handlePointer(ctx); }

// A binding with no draw handler: the control is drawn some other way, as a caption or together
// with its pair.
constexpr ControlBinding press(C id, Handler handler) { return {id, nullptr, handler}; }
constexpr ControlBinding drawn(C id, Handler draw, Handler handler) { return {id, draw, handler}; }

// Entries must stand at their control's index. A new control needs its entry at that place, or the
// static_assert below stops the build.
constexpr std::array<ControlBinding, ControlCount> Bindings{{
    press(C::WorkArea, workArea),
    drawn(C::AnalysisNode, drawAnalysisNodeSpinner, analysisNodeClicked),
    drawn(C::Resolution, drawResolutionSpinner, resolutionClicked),
    press(C::Shift, choosePairSide<C::Shift>),
    press(C::Zoom, choosePairSide<C::Zoom>),
    drawn(C::AnalysisButton, drawRaisedAnalysisButton, analysisButtonClicked),
    press(C::FrequencyDown, rangeButtonClicked<C::FrequencyDown>),
    press(C::FrequencyUp, rangeButtonClicked<C::FrequencyUp>),
    press(C::GainUp, rangeButtonClicked<C::GainUp>),
    press(C::GainDown, rangeButtonClicked<C::GainDown>),
    press(C::AnalysisDialog, analysisDialogClicked),
    press(C::Volt, choosePairSide<C::Volt>),
    press(C::Decibel, choosePairSide<C::Decibel>),
    press(C::Logarithmic, choosePairSide<C::Logarithmic>),
    press(C::Linear, choosePairSide<C::Linear>),
    press(C::Radians, choosePairSide<C::Radians>),
    press(C::Hertz, choosePairSide<C::Hertz>),
    drawn(C::CurrentElement, drawRaisedCurrentElement, openElementPalette),
    press(C::Reflect, toggleReflectPlacement),
    press(C::Invert, toggleInvertPlacement),
    press(C::Vertical, selectVerticalPlacement),
    press(C::Horizontal, selectHorizontalPlacement),
    press(C::Include, choosePairSide<C::Include>),
    press(C::Delete, choosePairSide<C::Delete>),
    press(C::Wire, toggleWireMode),
    drawn(C::EditorButton, drawRaisedEditorButton, editorButtonClicked),
    press(C::NodeNumbers, showNodeNumbers),
    drawn(C::Files, drawRaisedFilesButton, filesMenu),
    press(C::End, exitDialog),
    press(C::Setup, setupDialog),
}};

// Walks all ControlCount entries at compile time and fails at the first entry whose control's
// index differs from its position.
constexpr bool inOrder() {
    for (int i = 0; i < ControlCount; ++i)
        if (index(Bindings[static_cast<size_t>(i)].id) != i) return false;
    return true;
}
static_assert(inOrder(), "each binding stands at its control's index");

}  // namespace

// Direct lookup. The id's index must lie in 0..ControlCount-1, and the static_assert guarantees
// the entry there belongs to that id.
const ControlBinding& controlBinding(Control id) { return Bindings[static_cast<size_t>(index(id))]; }

}  // namespace tirenka
