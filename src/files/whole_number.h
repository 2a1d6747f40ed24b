#pragma once
// Whole numbers written plainly (optional sign, decimal digits), as terminal
// positions and the language number are read.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tirenka {

// The number's low 16 bits (two's complement for a negative one); nothing when the
// text is not a plain whole number (no digits, a decimal point, an exponent, ...).
std::optional<uint16_t> plainWholeNumberLow16(std::string_view text);

}  // namespace tirenka
