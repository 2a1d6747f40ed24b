#pragma once
#include "shell/context.h"

namespace tirenka {

// Load circuit, save circuit, save netlist, save screen.
void filesMenu(Context& ctx);

}  // namespace tirenka
