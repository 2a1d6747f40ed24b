#pragma once
// Saving the Circuit: numbered first (which sorts it by type), then written whole as a
// circuit file or as a netlist file.
#include <optional>
#include <string>

#include "circuit/circuit.h"
#include "core/program_state.h"
#include "core/settings.h"

namespace tirenka {

enum class SavedFile { circuit, netlist };  // ".CIR", ".NET"

enum class SaveOutcome { Saved, WriteFailed, TooManyNodes };

// The bytes the save writes, after numbering the Circuit; nothing for a netlist of more
// nodes than the analysis can number, whose node words hold no node numbers.
std::optional<std::string> savedFileText(SavedFile kind, Circuit& circuit, const Settings& settings,
                                         ProgramState& state);

// Writes them to `path`; a successful save of the circuit file clears `circuitChanged`.
SaveOutcome saveCircuitFile(const std::string& path, SavedFile kind, Circuit& circuit,
                            const Settings& settings, ProgramState& state);

}  // namespace tirenka
