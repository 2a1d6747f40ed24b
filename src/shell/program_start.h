#pragma once
#include <string>

#include "program/context.h"

namespace tirenka {

// What both a program start and the exit dialog's restart reset.
void applyRestartSet(Context& ctx);

// The folder the program was started in; when that folder was deleted (or cannot be
// named), the home folder ($HOME), else "/".
std::string startFolder();
bool startFolderGone();

// The whole block at program start: the restart set, the working directory, the flags.
void initialiseProgramState(Context& ctx);

}  // namespace tirenka
