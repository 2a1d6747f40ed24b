#pragma once
#include <string_view>

namespace tirenka {

// Stands for a parameter value that a circuit file did not give acceptably.
inline constexpr std::string_view RejectedParameterText = "---";

}  // namespace tirenka
