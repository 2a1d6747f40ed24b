#pragma once
#include "shell/context.h"

namespace tirenka {

namespace filesItem {
inline constexpr int Load = 1;
inline constexpr int SaveCircuit = 2;
inline constexpr int SaveNetlist = 3;
inline constexpr int SaveScreen = 4;
}  // namespace filesItem

// Load circuit, save circuit, save netlist, save screen.
void filesMenu(Context& ctx);
// The toolbar's files button, raised, as the main screen draws it.
void drawRaisedFilesButton(Context& ctx);

}  // namespace tirenka
