#pragma once
#include <cstdio>

#include "shell/context.h"

namespace tirenka {

// The program from start to end; returns the process exit status. When the display
// cannot be opened it writes the two "I need" lines to out, the reason to err, and
// returns 1.
int startUp(Context& ctx, std::FILE* out = stdout, std::FILE* err = stderr);

void shutDown(Context& ctx);

}  // namespace tirenka
