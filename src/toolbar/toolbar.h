#pragma once
// The toolbar below the work area. Every control is one row of one table: where it stands
// (its top-left corner is where it is drawn, its inside is what a press hits) and what it
// shows. What a control draws and runs is bound at the top of the program, so the toolbar
// knows no feature. No other file writes a toolbar coordinate.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "program/context.h"
#include "toolkit/screen_rect.h"

namespace tirenka {

// In the order of the hotspot table: where two rectangles met, the earlier would win.
enum class Control : uint8_t {
    WorkArea, AnalysisNode, Resolution, Shift, Zoom, AnalysisButton, FrequencyDown, FrequencyUp,
    GainUp, GainDown, AnalysisDialog, Volt, Decibel, Logarithmic, Linear, Radians, Hertz,
    CurrentElement, Reflect, Invert, Vertical, Horizontal, Include, Delete, Wire, EditorButton,
    NodeNumbers, Files, End, Setup,
};
inline constexpr int ControlCount = 30;

inline constexpr int index(Control c) { return static_cast<int>(c); }

enum class Face : uint8_t {
    None,       // the work area
    Caption,    // a caption button the main screen draws raised
    PairSide,   // one side of a setting pair, drawn with its pair
    Placement,  // an orientation button, drawn with the current element
    Drawn,      // a picture or a spinner with its own drawing
};

inline constexpr int NoCaption = 0;

struct ToolbarControl {
    Control id;
    ScreenRect area;
    Face face;
    int caption = NoCaption;      // caption table entry, or NoCaption for `symbol`
    std::string_view symbol = {};
    bool spaced = false;          // the caption stands between two spaces
};

std::span<const ToolbarControl> toolbarControls();
const ToolbarControl& toolbarControl(Control id);

// The caption as drawn, in the current language.
std::string controlCaption(const Context& ctx, Control id);
void drawCaptionControl(Context& ctx, Control id, bool pressed);
// Pressed, shown for a moment, and raised again.
void clickCaptionControl(Context& ctx, Control id);

// The strip below the work area, the panels the controls stand on, and the corner of the
// credits strip where the progress of a long operation is shown.
inline constexpr ScreenRect ToolbarStrip{0, 440, 640, 480};
inline constexpr ScreenRect ToolbarPanels[] = {
    {35, 440, 229, 479}, {239, 440, 354, 479}, {364, 440, 554, 479}, {564, 440, 630, 479}};
inline constexpr int CreditsX = 6, CreditsY = 441;
inline constexpr int ProgressX = 5, ProgressY = 445;

}  // namespace tirenka
