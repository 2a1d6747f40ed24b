#pragma once
// The circuit and settings a command works on, read from the circuit file as the
// program reads it, with nothing reset by screen drawing afterwards.
#include <string>

#include "circuit/circuit.h"
#include "core/program_state.h"
#include "core/settings.h"

namespace tirenka::cli {

struct BatchCircuit {
    Circuit circuit;
    Settings settings;
    ProgramState state;
};

// Invalid data is a warning on standard error naming the file's line, and the reading
// goes on, so that every such line is named. False, after the program's message saying
// why, when the file cannot be read whole (not found, not a file, no permission, too
// large, a read error) or is no circuit that fits (more elements than the Circuit holds,
// neither an element nor a setting), or after any such warning.
bool loadBatchCircuit(const std::string& path, BatchCircuit& batch);

}  // namespace tirenka::cli
