#pragma once
#include "program/context.h"

namespace tirenka {

namespace setupItem {
inline constexpr int Grid = 2;
inline constexpr int ElementNames = 3;
inline constexpr int Phase = 4;
inline constexpr int Language = 5;
}  // namespace setupItem

// Editor grid, element names, phase graph and the language. The language dialog's
// items have the languages' numbers as codes.
void setupDialog(Context& ctx);

}  // namespace tirenka
