#pragma once
// The 3-D primitives the whole interface is drawn from: panels, frames, caption buttons,
// toggle pairs, titled panels and the files button.
#include <array>
#include <cstdint>
#include <string_view>

#include "toolkit/graphics.h"

namespace tirenka {

namespace colour {
inline constexpr int Black = 0;
inline constexpr int Grey = 1;  // pressed buttons and dialog bodies
inline constexpr int Green = 2;
inline constexpr int Cyan = 3;
inline constexpr int Red = 4;
inline constexpr int Magenta = 5;
inline constexpr int Brown = 6;
inline constexpr int LightGrey = 7;
inline constexpr int DarkGrey = 8;
inline constexpr int LightBlue = 9;
inline constexpr int LightGreen = 10;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;  // a red after start-up
inline constexpr int LightMagenta = 13;
inline constexpr int Yellow = 14;
inline constexpr int White = 15;  // a lighter grey after start-up
}  // namespace colour

// The edges of a panel over its face: lit on the top and left, shaded on the right and
// bottom (the other way round when sunken), in the order they are drawn.
struct PanelEdge {
    int x1, y1, x2, y2;
    int colour;
};
struct PanelLook {
    int face;
    std::array<PanelEdge, 4> edges;
};
PanelLook panelLook(int x1, int y1, int x2, int y2, bool raised);

void drawPanel(Graphics& g, int x1, int y1, int x2, int y2, bool raised);
void drawFrame(Graphics& g, int x1, int y1, int x2, int y2, int depth);
void drawFilesButton(Graphics& g, int x, int y, int size, bool pressed);

uint8_t captionButtonWidth(Graphics& g, std::string_view caption);
uint8_t captionButtonHeight(Graphics& g, std::string_view caption);
void drawCaptionButton(Graphics& g, int x, int y, std::string_view caption, bool pressed);
void clickCaptionButton(Graphics& g, int x, int y, std::string_view caption);

struct ToggleButton {
    std::string_view caption;
    int x;
    int y;
};
// `a` pressed when `choice`, else `b`.
void drawTogglePair(Graphics& g, const ToggleButton& a, const ToggleButton& b, bool choice);

void drawTitledPanel(Graphics& g, int x, int y, int w, int h, int textX, int textY, std::string_view text,
                     int textColour, bool centred);

}  // namespace tirenka
