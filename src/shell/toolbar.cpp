/*
 * Binds every toolbar control in one table. Each row gives the control's rectangle, its face, its
 * caption entry or fixed symbol, and the handlers that draw it and answer a press. The rows follow
 * the Control enumeration, and a compile-time check holds that order, so finding a control's row
 * is a plain index. Captions are looked up in the current language each time a control is drawn or
 * clicked, so a change of language shows on the next draw.
 */
#include "shell/toolbar.h"

#include <array>

#include "analysis/ui/analysis_command.h"
#include "analysis/ui/range_buttons.h"
#include "circuit/ui/editor_buttons.h"
#include "circuit/ui/element_palette.h"
#include "circuit/ui/node_overlay.h"
#include "circuit/ui/placement_controls.h"
#include "core/text_entries.h"
#include "shell/context_texts.h"
#include "shell/exit_dialog.h"
#include "shell/files_menu.h"
#include "shell/main_loop.h"
#include "shell/setting_pairs.h"
#include "shell/setup_dialog.h"
#include "shell/toolbar_spinners.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

// The work area has no drawing of its own; a press there goes to the pointer handler.
void workArea(Context& ctx) { handlePointer(ctx); }

using C = Control;
using namespace captionEntry;

// Each helper fills a row in field order: id, area, face, caption entry, symbol, spaced, draw,
// press. This one makes a caption button from a table entry.
constexpr ToolbarControl caption(C id, ScreenRect area, int entry, Handler press) {
    return {id, area, Face::Caption, entry, {}, false, nullptr, press};
}
// NoCaption marks the row so that controlCaption returns the fixed text instead of a table lookup.
constexpr ToolbarControl symbol(C id, ScreenRect area, std::string_view text, Handler press) {
    return {id, area, Face::Caption, NoCaption, text, false, nullptr, press};
}
// The caller gives the face, PairSide or Placement, since both kinds use the same fields.
constexpr ToolbarControl side(C id, ScreenRect area, Face face, int entry, Handler press) {
    return {id, area, face, entry, {}, false, nullptr, press};
}
// A control with its own draw handler and no caption.
constexpr ToolbarControl drawn(C id, ScreenRect area, Handler draw, Handler press) {
    return {id, area, Face::Drawn, NoCaption, {}, false, draw, press};
}

// Rows must stand in Control order, so AnalysisNode, value 1, is the second row and Setup, value
// 29, the last. AnalysisDialog is written out in full because it is the only spaced row.
constexpr std::array<ToolbarControl, ControlCount> Controls{{
    {C::WorkArea, {10, 10, 620, 437}, Face::None, NoCaption, {}, false, nullptr, workArea},
    drawn(C::AnalysisNode, {115, 443, 190, 453}, drawAnalysisNodeSpinner, analysisNodeClicked),
    drawn(C::Resolution, {115, 461, 190, 471}, drawResolutionSpinner, resolutionClicked),
    side(C::Shift, {93, 443, 104, 453}, Face::PairSide, Shift, choosePairSide<C::Shift>),
    side(C::Zoom, {93, 461, 104, 471}, Face::PairSide, Zoom, choosePairSide<C::Zoom>),
    drawn(C::AnalysisButton, {199, 447, 223, 471}, drawRaisedAnalysisButton, analysisButtonClicked),
    symbol(C::FrequencyDown, {40, 452, 51, 462}, "-", rangeButtonClicked<C::FrequencyDown>),
    symbol(C::FrequencyUp, {74, 452, 85, 462}, "+", rangeButtonClicked<C::FrequencyUp>),
    symbol(C::GainUp, {57, 443, 68, 453}, "+", rangeButtonClicked<C::GainUp>),
    symbol(C::GainDown, {57, 461, 68, 471}, "-", rangeButtonClicked<C::GainDown>),
    {C::AnalysisDialog, {317, 452, 349, 462}, Face::Caption, Ac, {}, true, nullptr, analysisDialogClicked},
    side(C::Volt, {292, 443, 310, 453}, Face::PairSide, Volt, choosePairSide<C::Volt>),
    side(C::Decibel, {292, 461, 310, 471}, Face::PairSide, Decibel, choosePairSide<C::Decibel>),
    side(C::Logarithmic, {268, 443, 286, 453}, Face::PairSide, Logarithmic, choosePairSide<C::Logarithmic>),
    side(C::Linear, {268, 461, 286, 471}, Face::PairSide, Linear, choosePairSide<C::Linear>),
    side(C::Radians, {244, 443, 262, 453}, Face::PairSide, RadiansPerSecond, choosePairSide<C::Radians>),
    side(C::Hertz, {244, 461, 262, 471}, Face::PairSide, Hertz, choosePairSide<C::Hertz>),
    drawn(C::CurrentElement, {400, 447, 424, 471}, drawRaisedCurrentElement, openElementPalette),
    side(C::Reflect, {494, 461, 518, 471}, Face::Placement, Reflect, toggleReflectPlacement),
    side(C::Invert, {494, 443, 518, 453}, Face::Placement, Invert, toggleInvertPlacement),
    side(C::Vertical, {464, 461, 488, 471}, Face::Placement, Vertical, selectVerticalPlacement),
    side(C::Horizontal, {464, 443, 488, 453}, Face::Placement, Horizontal, selectHorizontalPlacement),
    side(C::Include, {523, 443, 547, 453}, Face::PairSide, Include, choosePairSide<C::Include>),
    side(C::Delete, {523, 461, 547, 471}, Face::PairSide, Delete, choosePairSide<C::Delete>),
    caption(C::Wire, {370, 443, 394, 453}, Wire, toggleWireMode),  // raised whatever the wire mode
    drawn(C::EditorButton, {429, 447, 453, 471}, drawRaisedEditorButton, editorButtonClicked),
    caption(C::NodeNumbers, {369, 461, 393, 471}, Nodes, showNodeNumbers),
    drawn(C::Files, {600, 447, 624, 471}, drawRaisedFilesButton, filesMenu),
    caption(C::End, {569, 443, 593, 453}, End, exitDialog),
    caption(C::Setup, {569, 461, 593, 471}, Setup, setupDialog),
}};

// The function is constexpr, so the static_assert runs it at compile time, and a row out of place
// stops the build.
constexpr bool inOrder() {
    for (int i = 0; i < ControlCount; ++i)
        if (index(Controls[static_cast<size_t>(i)].id) != i) return false;
    return true;
}
static_assert(inOrder(), "each control stands at its own index");

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const ToolbarControl> toolbarControls() { return Controls; }

// A direct index, valid for each Control value because the table has ControlCount rows in
// enumeration order.
const ToolbarControl& toolbarControl(Control id) { return Controls[static_cast<size_t>(index(id))]; }

// For example, AnalysisDialog (entry Ac, spaced) gives " " + text + " ", while FrequencyDown gives
// "-".
std::string controlCaption(const Context& ctx, Control id) {
    const ToolbarControl& c = toolbarControl(id);
    if (c.caption == NoCaption) return std::string(c.symbol);
    return c.spaced ? " " + captionText(ctx, c.caption) + " " : captionText(ctx, c.caption);
}

// Only the area's top-left corner is used to place the button.
void drawCaptionControl(Context& ctx, Control id, bool pressed) {
    const ScreenRect& a = toolbarControl(id).area;
    drawCaptionButton(ctx.gfx, a.x1, a.y1, controlCaption(ctx, id), pressed);
}

// This uses the same corner and caption as drawCaptionControl, so the click draws over the button
// as it was shown.
void clickCaptionControl(Context& ctx, Control id) {
    const ScreenRect& a = toolbarControl(id).area;
    clickCaptionButton(ctx.gfx, a.x1, a.y1, controlCaption(ctx, id));
}

}  // namespace tirenka
