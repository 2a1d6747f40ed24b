#pragma once
#include "shell/context.h"

namespace tirenka {

// Editor grid, element names, phase graph and the language.
void setupDialog(Context& ctx);

}  // namespace tirenka
