#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "program/context.h"

namespace tirenka {

// The program from start to end, given its command-line arguments (none, or a circuit
// file to open after the title screen); returns the process exit status. When the
// display cannot be opened it writes the two "I need" lines to out, the reason to err,
// and returns 1; wrong arguments get the usage on err and 2, before the display opens.
int startUp(Context& ctx, const std::vector<std::string>& arguments = {}, std::FILE* out = stdout,
            std::FILE* err = stderr);

void shutDown(Context& ctx);

}  // namespace tirenka
