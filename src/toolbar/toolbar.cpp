/*
 * Holds the table of every toolbar control, each row giving its rectangle, its face and either a
 * caption entry or a fixed symbol. No handlers appear here. Rows follow the Control enumeration,
 * checked at compile time, so a control's row is found by index. Captions are built in the current
 * language on each draw or click.
 */
#include "toolbar/toolbar.h"

#include <array>

#include "core/text_entries.h"
#include "program/context_texts.h"
#include "toolkit/panels.h"

namespace tirenka {

namespace {

using C = Control;
using namespace captionEntry;

// Aggregate initialisation leaves the omitted fields at their defaults: an empty symbol and spaced
// false.
constexpr ToolbarControl caption(C id, ScreenRect area, int entry) { return {id, area, Face::Caption, entry}; }
constexpr ToolbarControl symbol(C id, ScreenRect area, std::string_view text) {
    return {id, area, Face::Caption, NoCaption, text};
}
constexpr ToolbarControl side(C id, ScreenRect area, Face face, int entry) { return {id, area, face, entry}; }
// A drawn control keeps NoCaption, so controlCaption gives it the empty symbol.
constexpr ToolbarControl drawn(C id, ScreenRect area) { return {id, area, Face::Drawn}; }

// Row order must equal Control order; for example, Setup, value 29, is the last row.
constexpr std::array<ToolbarControl, ControlCount> Controls{{
    {C::WorkArea, {10, 10, 620, 437}, Face::None},
    drawn(C::AnalysisNode, {115, 443, 190, 453}),
    drawn(C::Resolution, {115, 461, 190, 471}),
    side(C::Shift, {93, 443, 104, 453}, Face::PairSide, Shift),
    side(C::Zoom, {93, 461, 104, 471}, Face::PairSide, Zoom),
    drawn(C::AnalysisButton, {199, 447, 223, 471}),
    symbol(C::FrequencyDown, {40, 452, 51, 462}, "-"),
    symbol(C::FrequencyUp, {74, 452, 85, 462}, "+"),
    symbol(C::GainUp, {57, 443, 68, 453}, "+"),
    symbol(C::GainDown, {57, 461, 68, 471}, "-"),
    {C::AnalysisDialog, {317, 452, 349, 462}, Face::Caption, Ac, {}, true},
    side(C::Volt, {292, 443, 310, 453}, Face::PairSide, Volt),
    side(C::Decibel, {292, 461, 310, 471}, Face::PairSide, Decibel),
    side(C::Logarithmic, {268, 443, 286, 453}, Face::PairSide, Logarithmic),
    side(C::Linear, {268, 461, 286, 471}, Face::PairSide, Linear),
    side(C::Radians, {244, 443, 262, 453}, Face::PairSide, RadiansPerSecond),
    side(C::Hertz, {244, 461, 262, 471}, Face::PairSide, Hertz),
    drawn(C::CurrentElement, {400, 447, 424, 471}),
    side(C::Reflect, {494, 461, 518, 471}, Face::Placement, Reflect),
    side(C::Invert, {494, 443, 518, 453}, Face::Placement, Invert),
    side(C::Vertical, {464, 461, 488, 471}, Face::Placement, Vertical),
    side(C::Horizontal, {464, 443, 488, 453}, Face::Placement, Horizontal),
    side(C::Include, {523, 443, 547, 453}, Face::PairSide, Include),
    side(C::Delete, {523, 461, 547, 471}, Face::PairSide, Delete),
    caption(C::Wire, {370, 443, 394, 453}, Wire),  // raised whatever the wire mode
    drawn(C::EditorButton, {429, 447, 453, 471}),
    caption(C::NodeNumbers, {369, 461, 393, 471}, Nodes),
    drawn(C::Files, {600, 447, 624, 471}),
    caption(C::End, {569, 443, 593, 453}, End),
    caption(C::Setup, {569, 461, 593, 471}, Setup),
}};

// Being constexpr, this runs inside the static_assert, and a misplaced row fails the build.
constexpr bool inOrder() {
    for (int i = 0; i < ControlCount; ++i)
        if (index(Controls[static_cast<size_t>(i)].id) != i) return false;
    return true;
}
static_assert(inOrder(), "each control stands at its own index");

}  // namespace

std::span<const ToolbarControl> toolbarControls() { return Controls; }

// A plain index, valid for each Control value since the table holds ControlCount rows in order.
const ToolbarControl& toolbarControl(Control id) { return Controls[static_cast<size_t>(index(id))]; }

std::string controlCaption(const Context& ctx, Control id) {
    const ToolbarControl& c = toolbarControl(id);
    // The symbol is copied into the returned string. A spaced caption gets one space on each side.
    if (c.caption == NoCaption) return std::string(c.symbol);
    return c.spaced ? " " + captionText(ctx, c.caption) + " " : captionText(ctx, c.caption);
}

void drawCaptionControl(Context& ctx, Control id, bool pressed) {
    const ScreenRect& a = toolbarControl(id).area;
    // Only the area's top-left corner places the button.
    drawCaptionButton(ctx.gfx, a.x1, a.y1, controlCaption(ctx, id), pressed);
}

void clickCaptionControl(Context& ctx, Control id) {
    const ScreenRect& a = toolbarControl(id).area;
    // The same corner and caption as the drawn button, so the click covers it exactly.
    clickCaptionButton(ctx.gfx, a.x1, a.y1, controlCaption(ctx, id));
}

}  // namespace tirenka
