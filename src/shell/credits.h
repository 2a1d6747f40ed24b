#pragma once
// The credits shown on the title screen and in the strip of the main screen.
#include <string_view>

namespace tirenka {

inline constexpr std::string_view TitleLine = "Tirenka ver. mar2000";
inline constexpr std::string_view CreditsLine1 = "Small-signal AC circuit simulator";
inline constexpr std::string_view CreditsLine2 = "by the Tirenka developers";

}  // namespace tirenka
