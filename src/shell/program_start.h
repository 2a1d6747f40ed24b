#pragma once
#include "shell/context.h"

namespace tirenka {

// What both a program start and the exit dialog's restart reset.
void applyRestartSet(Context& ctx);

// The whole block at program start: the restart set, the working directory, the flags.
void initialiseProgramState(Context& ctx);

}  // namespace tirenka
