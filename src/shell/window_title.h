#pragma once
// The window's title: the program's name, the circuit's file and a mark while it has
// changes not yet saved ("Tirenka - MFB.CIR *"). A circuit never saved or loaded has
// no file to name ("Tirenka", "Tirenka *").
#include <string>

#include "core/program_state.h"
#include "program/context.h"

namespace tirenka {

std::string windowTitle(const ProgramState& state);

// Hands the title to the display, which passes on only a title that changed.
void pushWindowTitle(Context& ctx);

}  // namespace tirenka
