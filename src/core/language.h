#pragma once
#include <cstdint>

namespace tirenka {

// The program's two languages; the numbers are those the circuit file keeps.
enum class Language : uint8_t { Portuguese = 1, English = 2 };

}  // namespace tirenka
