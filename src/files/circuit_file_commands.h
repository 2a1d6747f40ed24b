#pragma once
// Loading and saving through the file dialog, with the wait box and the messages.
#include <string>

#include "files/circuit_file_save.h"
#include "files/circuit_reader.h"
#include "program/context.h"

namespace tirenka {

LoadOutcome loadCircuit(Context& ctx);
// The load after the file dialog: the circuit file `name` in the working directory, which
// becomes the file name once it is loaded.
LoadOutcome loadNamedCircuit(Context& ctx, const std::string& name);

// ".CIR" or ".NET"; a save of the ".CIR" clears circuitChanged.
void saveCircuitFile(Context& ctx, SavedFile kind);

}  // namespace tirenka
