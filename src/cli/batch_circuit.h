#pragma once
// The circuit and settings a command works on, read from the circuit file as the
// program reads it, with nothing reset by screen drawing afterwards.
#include <string>
#include <vector>

#include "circuit/circuit.h"
#include "cli/cli_arguments.h"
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

// The file read as above, then each --set in turn: a component's value over the file's,
// the file itself untouched. False, after the message, for a name that is no component
// with a value ("Invalid name : R9") or a value it cannot take ("Invalid parameter :
// R2=abc"), as for a file that cannot be read: nothing may be written from it.
bool loadBatchCircuit(const std::string& path, const std::vector<ValueSetting>& sets, BatchCircuit& batch);

}  // namespace tirenka::cli
