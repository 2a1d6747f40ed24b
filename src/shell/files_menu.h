#pragma once
#include "shell/context.h"

namespace tirenka {

// Load circuit, save circuit, save netlist, save screen.
void filesMenu(Context& ctx);
// The toolbar's files button, raised, as the main screen draws it.
void drawRaisedFilesButton(Context& ctx);

}  // namespace tirenka
