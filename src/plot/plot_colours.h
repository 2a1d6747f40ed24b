#pragma once
// What each colour of the plot means; the drawing and the tests that look for it share
// these names.
#include <array>

#include "toolkit/panels.h"

namespace tirenka::plotColour {

inline constexpr int Curve = colour::LightGreen;    // module and phase
inline constexpr int Mark = colour::LightGrey;      // the values written at the extremes and the half-power line
inline constexpr int HalfPower = colour::LightRed;  // the half-power line
inline constexpr int Cursor = colour::LightRed;
inline constexpr int Axis = colour::Cyan;           // axes, zero lines, decade lines, value labels
inline constexpr int Grid = colour::DarkGrey;       // frame and dotted grid
inline constexpr int Landmark = colour::Yellow;     // the short marks at the landmark frequencies
inline constexpr int Pole = colour::LightMagenta;   // x on the s-plane, and its mark on the frequency axis
inline constexpr int Zero = colour::LightCyan;      // o on the s-plane, and its mark
inline constexpr int Unstable = colour::LightRed;   // a pole in the right half-plane, and the word
inline constexpr int SecondCursor = colour::LightGrey;  // the fixed cursor
inline constexpr int Tuner = colour::Yellow;        // the tuner's line
// Under the live curve: dim colours for the held curves, bright ones for the steps.
inline constexpr std::array<int, 3> Held{colour::Green, colour::Brown, colour::Magenta};
inline constexpr std::array<int, 6> Steps{colour::LightCyan, colour::Yellow,  colour::LightBlue,
                                          colour::LightMagenta, colour::Red, colour::White};

}  // namespace tirenka::plotColour
