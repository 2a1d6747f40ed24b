#pragma once
// Builders of the two stroked fonts and the outline notation their tables are written in.
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace tirenka::platform {

// "x,y x,y x,y | x,y": polylines on the grid separated by "|"; a lone point is a dot.
std::vector<Stroke> parseStrokes(std::string_view outline);

StrokedFont makeSmallFont();                           // font 2, our own design
StrokedFont loadHersheyFont(const std::string& path);  // font 3; loaded false when unreadable

}  // namespace tirenka::platform
